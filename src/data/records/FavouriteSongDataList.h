/*
 * Keeps the favourites in one saved vector and copies out their song ids.
 */
#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <vector>

#include "data/records/FavouriteSongData.h"

namespace Quenvar::Music::Data {

/// The player's favourite songs, in the order added.
struct FavouriteSongDataList {
    std::vector<FavouriteSongData> songsFavourite;

    std::vector<std::int32_t> GetAllIDs() const {
        // A new vector in list order: an id listed twice comes out twice, an empty list gives
        // none.
        std::vector<std::int32_t> ids;
        for (const FavouriteSongData& song : songsFavourite) ids.push_back(song.songID);
        return ids;
    }

    QUENVAR_RECORD_FIELDS(songsFavourite)

    bool operator==(const FavouriteSongDataList&) const = default;
};

}  // namespace Quenvar::Music::Data
