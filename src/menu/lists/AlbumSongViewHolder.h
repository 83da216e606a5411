#pragma once

#include <memory>

#include "menu/lists/AlbumBaseViewHolder.h"
#include "menu/lists/AlbumSongModel.h"
#include "menu/lists/SongRowViews.h"

namespace Quenvar::Music {

/// A song row below its album in the album tree: cover with its listen button, title, artist, the stars
/// the player has won on it, the favourite mark, and play once the album is owned.
class AlbumSongViewHolder : public AlbumBaseViewHolder, public SongRowViews {
public:
    using AlbumBaseViewHolder::AlbumBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(AlbumSongModel);
    }
    /// Songs do not fold.
    void SetOnToggleFoldoutListener(ToggleFoldout) override {}

    /// The listen button's icons; the button reacts in every state, so a fetch can be stopped.
    void SetListenStatus(ListenStatus status, float loadingValue);

    const std::shared_ptr<AlbumSongModel>& Model() const { return albumSongModel; }

private:
    void OnFavourite();

    /// Stands where play would, until the album is bought.
    Ref<SceneObject> lockMark;
    std::shared_ptr<AlbumSongModel> albumSongModel;
};

}  // namespace Quenvar::Music
