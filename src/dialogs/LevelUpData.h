#pragma once

#include <string>
#include <vector>

#include "data/tables/RewardData.h"

namespace Quenvar::Music {

/// One new player level as the level-up dialog shows it: the level, the songs it unlocks and what it
/// grants.
struct LevelUpData {
    int Level = 0;
    std::vector<std::string> UnlockSongsName;
    std::vector<Data::RewardData> Rewards;
};

}  // namespace Quenvar::Music
