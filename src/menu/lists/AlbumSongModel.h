#pragma once

#include <functional>
#include <memory>

#include "data/tables/GameSongsConfigData.h"
#include "engine/scene/Ref.h"
#include "menu/MusicOnUIEvent.h"
#include "menu/lists/AlbumBaseModel.h"
#include "menu/lists/ListenStatus.h"

namespace Quenvar::Music {

class IMusicTabUICallback;

/// A song of an album, in the album tree below its album and in the album dialog.
struct AlbumSongModel : AlbumBaseModel, ListenState {
    using OnListen = std::function<void(const std::shared_ptr<AlbumSongModel>& model)>;

    AlbumSongModel(Data::GameSongsConfigData songData, IMusicTabUICallback* callback, Action refreshStatus,
                   OnListen listenCallback, MusicOnUIEvent musicTab, bool purchased)
        : AlbumBaseModel(typeid(AlbumSongModel), 1),
          purchased(purchased),
          songData(std::move(songData)),
          callback(callback),
          musicTab(musicTab),
          refreshStatus(std::move(refreshStatus)),
          listenCallback(std::move(listenCallback)) {}

    bool purchased;
    Data::GameSongsConfigData songData;
    IMusicTabUICallback* callback;
    /// The sub-list that shows it.
    MusicOnUIEvent musicTab;
    /// Puts the other rows back to silent.
    Action refreshStatus;
    /// The listen button: starts or stops the preview of this row.
    OnListen listenCallback;
};

}  // namespace Quenvar::Music
