#pragma once

#include <cstdint>

/// The constants that the save records and their rules are built on. They live here, below the game's
/// constants table, because the data layer cannot reach up to it; the table takes them from here.
namespace Quenvar::Music::Data {

/// Most lives the clock refills to.
inline constexpr std::int32_t MAX_LIFE = 999;
/// A new player's lives, gold and diamonds.
inline constexpr std::int32_t LIFE_CREATE = 999;
inline constexpr std::int32_t GOLD_CREATE = 5000;
inline constexpr std::int32_t DIAMON_CREATE = 500;
/// Milliseconds until the next life comes back (15 minutes).
inline constexpr std::int64_t TIME_ADD_LIFE = 900000;
/// The shortest and longest device song, in milliseconds, that can become a level; both inclusive.
inline constexpr std::int32_t UPLOAD_TIME_REQUIRE = 60000;
inline constexpr std::int32_t UPLOAD_TIME_MAX = 720000;

}  // namespace Quenvar::Music::Data
