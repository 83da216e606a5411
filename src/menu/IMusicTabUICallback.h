#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "menu/MusicOnUIEvent.h"

namespace Quenvar::Music {

struct LevelLabelModel;
struct LevelSongModel;

/// What the Music tab and its rows ask of the menu screen: the sub-list, purchases, starting songs and
/// favourites.
class IMusicTabUICallback {
public:
    virtual ~IMusicTabUICallback() = default;

    /// A sub-list was chosen (or the pager came back to the tab, with `forceReset`).
    virtual void OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset) = 0;
    /// Unlocks the songs of the row's level for its price.
    virtual void PurchaseLevel(const std::shared_ptr<LevelLabelModel>& model) = 0;
    /// Buys the album of that id with all its songs.
    virtual void PurchaseAlbum(int albumID) = 0;
    virtual void PurchaseSong(const std::shared_ptr<LevelSongModel>& model) = 0;
    /// Starts a song of the album picked at random.
    virtual void OnPlayAlbum(int albumID) = 0;
    virtual void OnPlaySong(int songID) = 0;
    /// Adds the song to the favourites, first, or takes it out; `favouriteIcon` then shows whether it is one.
    virtual void AddOrRemoveFavouriteSong(int songID, Ref<SceneObject> favouriteIcon) = 0;
};

}  // namespace Quenvar::Music
