#pragma once

#include <cstdint>

#include "data/level/NodeType.h"

namespace Quenvar::Music {

/// One note of a level. Positions and lengths are in song seconds, scaled by the level's `defaultSize`
/// when the play screen lays the row out.
struct Node {
    /// Notes closer than this, in song seconds, are taken for one.
    static constexpr float SameNoteTolerance = 0.05f;

    NodeType type = NodeType::ShortTile;
    /// Level generation sets it equal to `posY`; play reads `posY` alone.
    float startTime = 0;
    float posY = 0;
    float size = 100;
    std::int32_t score = 1;

    /// Whether `other` sits in the same place with the same kind and length, so that the two can share
    /// one two-tile row. Start time and score do not matter.
    bool Compare(const Node& other) const;

    bool operator==(const Node&) const = default;
};

}  // namespace Quenvar::Music
