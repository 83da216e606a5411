#pragma once

#include <memory>
#include <string>

#include "menu/lists/AlbumBaseViewHolder.h"
#include "menu/lists/AlbumItemModel.h"

namespace Quenvar::Music {

/// An album row of the album tree: cover, name, singer, and its price, or play once it is owned. A tap
/// anywhere else on the row folds its songs out or in.
class AlbumItemViewHolder : public AlbumBaseViewHolder {
public:
    static constexpr std::string_view AlbumAvatar = "Sprites/Menu/Avatar_album";
    /// An album cover from its package.
    static constexpr int AlbumCoverKind = 2;
    /// Seconds the fold arrow takes to turn.
    static constexpr float ArrowSeconds = 0.2f;

    using AlbumBaseViewHolder::AlbumBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(AlbumItemModel);
    }
    void SetOnToggleFoldoutListener(ToggleFoldout listener) override;

    const std::shared_ptr<AlbumItemModel>& Model() const { return albumItemModel; }

private:
    void OnPurchase();
    void OnPlay();
    void StopMusic() const;

    Ref<SceneObject> parentObj;
    Ref<SceneObject> albumName;
    Ref<SceneObject> albumAuthor;
    Ref<SceneObject> albumImage;
    Ref<SceneObject> purchaseButton;
    Ref<SceneObject> playButton;
    Ref<SceneObject> iconCurrencyGold;
    Ref<SceneObject> iconCurrencyDiamond;
    /// Points down while the album's songs show.
    Ref<SceneObject> arrow;
    bool shownExpanded = false;
    std::shared_ptr<AlbumItemModel> albumItemModel;
    ToggleFoldout toggleFoldout;
};

}  // namespace Quenvar::Music
