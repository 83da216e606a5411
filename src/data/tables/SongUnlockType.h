#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quenvar::Music::Data {

/// How a song becomes the player's.
enum class SongUnlockType : std::int32_t {
    /// Once the player reaches the song's level.
    SongUnlockType_Level = 0,
    /// Bought with gold or diamonds.
    SongUnlockType_Purchase = 1,
    SongUnlockType_WatchAds = 3,
};

inline constexpr std::array<std::pair<std::string_view, SongUnlockType>, 3> SongUnlockTypeNames{{
    {"SongUnlockType_Level", SongUnlockType::SongUnlockType_Level},
    {"SongUnlockType_Purchase", SongUnlockType::SongUnlockType_Purchase},
    {"SongUnlockType_WatchAds", SongUnlockType::SongUnlockType_WatchAds},
}};

}  // namespace Quenvar::Music::Data
