#pragma once

#include "menu/lists/LevelSongModel.h"
#include "menu/lists/ListenStatus.h"
#include "menu/lists/MusicBaseViewHolder.h"
#include "menu/lists/SongRowViews.h"

namespace Quenvar::Music {

/// A song row of the Music tab: cover with its listen button, title, artist, stars or crowns, the
/// favourite mark, and play, a price, or a lock, by what the player owns and has reached.
class LevelSongViewHolder : public MusicBaseViewHolder, public SongRowViews {
public:
    using MusicBaseViewHolder::MusicBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(LevelSongModel);
    }

    /// The listen button's icon: play while silent, the fetch's progress, pause while playing.
    void SetListenStatus(ListenStatus status, float loadingValue);

    const std::shared_ptr<LevelSongModel>& Model() const { return levelMusicModel; }

private:
    void OnPlay();
    void OnFavouriteButtonClick();
    void ShowFavourite(bool enabled, int songID);

    Ref<SceneObject> effect_music;
    Ref<SceneObject> purchaseButton;
    Ref<SceneObject> iconGold;
    Ref<SceneObject> iconDiamond;
    Ref<SceneObject> unlockButton;
    Ref<SceneObject> watchAdsBtn;
    std::shared_ptr<LevelSongModel> levelMusicModel;
};

}  // namespace Quenvar::Music
