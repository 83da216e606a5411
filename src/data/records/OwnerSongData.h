#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>

#include "data/tables/SongUnlockType.h"

namespace Quenvar::Music::Data {

/// A built-in song that the player owns, with their best run on it.
struct OwnerSongData {
    OwnerSongData() = default;
    OwnerSongData(std::int32_t songID, SongUnlockType typeUnLock)
        : songID(songID), active(true), typeUnLock(typeUnLock) {}

    /// The song table row's id.
    std::int32_t songID = 0;
    std::int32_t highestScore = 0;
    std::int32_t highestStar = 0;
    bool active = false;
    /// How the song became the player's.
    SongUnlockType typeUnLock = SongUnlockType::SongUnlockType_Level;

    QUENVAR_RECORD_FIELDS(songID, highestScore, highestStar, active, typeUnLock)

    bool operator==(const OwnerSongData&) const = default;
};

}  // namespace Quenvar::Music::Data
