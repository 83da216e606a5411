#pragma once

#include <memory>

#include "menu/lists/AlbumBaseViewHolder.h"
#include "menu/lists/AlbumSongModel.h"
#include "menu/lists/SongRowParts.h"

namespace Quenvar::Music {

/// A song row below its album in the album tree: cover with its listen button, title, artist, the stars
/// the player has won on it, the favourite mark, and play once the album is owned.
class AlbumSongViewHolder : public AlbumBaseViewHolder {
public:
    static constexpr std::string_view BackgroundPrefix = "Sprites/Menu/bar_song_";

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

    Ref<SceneObject> songArt;
    Ref<SceneObject> songName;
    Ref<SceneObject> backgroundImg;
    Ref<SceneObject> songImage;
    Ref<SceneObject> favouriteButton;
    Ref<SceneObject> favouriteDisable;
    Ref<SceneObject> listenButton;
    Ref<SceneObject> playButton;
    /// Stands where play would, until the album is bought.
    Ref<SceneObject> lockMark;
    Ref<SceneObject> listenIcon;
    Ref<SceneObject> downloadIcon;
    Ref<SceneObject> stopIcon;
    Ref<SceneObject> starObjs;
    SongRowParts::Stars stars;
    std::shared_ptr<AlbumSongModel> albumSongModel;
};

}  // namespace Quenvar::Music
