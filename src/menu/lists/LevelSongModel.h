#pragma once

#include <functional>
#include <memory>

#include "data/tables/GameSongsConfigData.h"
#include "menu/MusicOnUIEvent.h"
#include "menu/lists/ListenStatus.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class IMusicTabUICallback;

/// A built-in song in the Music tab's list of a player level.
struct LevelSongModel : MusicBaseModel, ListenState {
    using RefreshStatus = std::function<void(int songID, MusicOnUIEvent evt)>;
    using OnListen = std::function<void(const std::shared_ptr<LevelSongModel>& model)>;

    LevelSongModel(Data::GameSongsConfigData songData, IMusicTabUICallback* callback,
                   RefreshStatus refreshStatus, OnListen onListen, MusicOnUIEvent musicTab, int level)
        : MusicBaseModel(typeid(LevelSongModel)),
          level(level),
          songData(std::move(songData)),
          callback(callback),
          musicTab(musicTab),
          refreshStatus(std::move(refreshStatus)),
          listenCallback(std::move(onListen)) {}

    /// The player level the song is listed under.
    int level;
    Data::GameSongsConfigData songData;
    IMusicTabUICallback* callback;
    /// The sub-list that shows it.
    MusicOnUIEvent musicTab;
    /// Puts every other row back to silent.
    RefreshStatus refreshStatus;
    /// The listen button: starts or stops the preview of this row.
    OnListen listenCallback;
};

}  // namespace Quenvar::Music
