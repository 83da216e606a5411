#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The orders of the Video tab's hot list, one chip each.
enum class HotSongFilter : std::int32_t {
    /// By plays, with the configured hot songs after the first five.
    All = 0,
    /// By plays.
    TopList = 1,
    /// Newest in the catalogue first.
    New = 2,
    /// Oldest in the catalogue first.
    Old = 3,
};

}  // namespace Quenvar::Music
