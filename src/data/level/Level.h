#pragma once

#include <vector>

#include "data/level/Node.h"
#include "data/level/SongData.h"

namespace Quenvar::Music {

/// The notes that the player plays to one song. Every source of play (song packages, generated level
/// files) gives this same record.
struct Level {
    SongData songData;
    /// In playing order, by ascending `posY`; readers do not sort them.
    std::vector<Node> noteData;
    /// Divides every position and length when the level is laid out; never 0 in a level that was read.
    float defaultSize = 0;

    bool operator==(const Level&) const = default;
};

}  // namespace Quenvar::Music
