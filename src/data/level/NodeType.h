#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// What the player does with a note. Level texts hold the number, never the name.
enum class NodeType : std::int32_t {
    ShortTile = 0,
    LongTile = 1,
};

}  // namespace Quenvar::Music
