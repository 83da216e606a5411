#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>

namespace Quenvar::Music::Data {

/// A favourite built-in song.
struct FavouriteSongData {
    std::int32_t songID = 0;
    /// When it was added, in Unix milliseconds.
    std::int64_t addtime = 0;

    QUENVAR_RECORD_FIELDS(songID, addtime)

    bool operator==(const FavouriteSongData&) const = default;
};

}  // namespace Quenvar::Music::Data
