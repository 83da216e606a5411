#pragma once

#include <functional>
#include <memory>

#include "data/tables/GameSongsConfigData.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

struct AlbumSongModel;

/// One song of the album dialog: its cover, title and artist marquees, and the listen button that
/// previews it.
class AlbumDialogItemUI : public Tracked {
public:
    /// What the listen button shows.
    enum Status : int { Playing = 0, Loading = 1, Idle = 2 };

    /// Wraps the row object `obj`, showing `song`; `onListen` is the row's listen button.
    AlbumDialogItemUI(Ref<SceneObject> obj, Data::GameSongsConfigData song,
                      std::function<void(AlbumDialogItemUI& row)> onListen);
    AlbumDialogItemUI(const AlbumDialogItemUI&) = delete;

    /// Pause while playing, the ring filling by `loadingValue` while loading, play while idle.
    void SetListenStatus(int status, float loadingValue);
    /// Draws the listen button from the row's preview state.
    void ShowListenState();

    const Data::GameSongsConfigData& BoxData() const { return gameSongs; }
    Ref<SceneObject> Object() const { return obj; }
    /// The row's preview state, as the listen preview keeps it.
    const std::shared_ptr<AlbumSongModel>& ListenModel() const { return listenModel; }

private:
    Ref<SceneObject> obj;
    Ref<SceneObject> songName;
    Ref<SceneObject> songArt;
    Ref<SceneObject> listenButton;
    Ref<SceneObject> listenIcon;
    Ref<SceneObject> stopIcon;
    Ref<SceneObject> downloadIcon;
    Ref<SceneObject> songImage;
    Data::GameSongsConfigData gameSongs;
    std::shared_ptr<AlbumSongModel> listenModel;
};

}  // namespace Quenvar::Music
