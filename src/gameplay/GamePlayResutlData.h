#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/level/Level.h"
#include "data/tables/RewardData.h"
#include "engine/audio/AudioClip.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

/// What a run left behind, handed to the result screen: the song as it was asked for (so that it can be
/// played again), the outcome, the best on the song after it, and the rewards to grant.
struct GamePlayResutlData {
    int songID = 0;
    int difficultLevel = 0;
    /// The song's audio and level, kept for a restart.
    AudioClip clip;
    std::optional<Level> level;
    std::string videoPath;
    GameMode gameMode = GameMode::Original;
    GameType gameType = GameType::Official;
    /// 0 to 3 stars, then 4 to 6 for crowns.
    int star = 0;
    /// Notes counted in the run.
    int notePlayed = 0;
    int boxGet = 0;
    int boxMiss = 0;
    int score = 0;
    /// The song's best score after this run, for a built-in song.
    int highScore = 0;
    /// The run beat the best; always so for songs that keep no best.
    bool isNewHightScore = true;
    bool isFavourite = false;
    /// The double-reward offer would be open today; nothing uses it.
    bool canWatchx2 = false;
    /// Experience first, gold second; empty for a built-in song that the player does not own.
    std::vector<Data::RewardData> rewards;
    int duration = 0;
    int failCount = 0;
    int unlockLevel = 0;
    std::string vId;
    int albumId = 0;
};

}  // namespace Quenvar::Music
