#pragma once

#include <memory>
#include <vector>

#include "menu/lists/LevelSongModel.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class IMusicTabUICallback;

/// The header row of a player level in the Music tab, followed by the level's songs.
struct LevelLabelModel : MusicBaseModel {
    LevelLabelModel(int level, IMusicTabUICallback* callback, bool purchase)
        : MusicBaseModel(typeid(LevelLabelModel)), level(level), callback(callback), purchased(purchase) {}

    int level;
    /// The rows that follow the header, filled after it is made.
    std::vector<std::shared_ptr<LevelSongModel>> levelSongs;
    IMusicTabUICallback* callback;
    /// The level's songs were bought.
    bool purchased;
};

}  // namespace Quenvar::Music
