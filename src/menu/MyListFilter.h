#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// What the player's own list of video songs shows, one chip each.
enum class MyListFilter : std::int32_t {
    /// Favourites and songs with a level made.
    All = 0,
    MyMake = 1,
    MyFavorite = 2,
};

}  // namespace Quenvar::Music
