#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The Music tab's sub-tabs: the songs of a level, the albums, the favourites.
enum class MusicOnUIEvent : std::int32_t {
    Level = 0,
    Album = 1,
    Favourite = 2,
};

}  // namespace Quenvar::Music
