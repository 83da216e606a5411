#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <vector>

#include "data/records/OwnerSongData.h"

namespace Quenvar::Music::Data {

/// The songs that the player owns, in the order in which they became theirs.
struct SongOwnerDataList {
    std::vector<OwnerSongData> songsOwner;

    /// The first entry for `songID`, or null.
    OwnerSongData* GetDataByID(std::int32_t songID);
    const OwnerSongData* GetDataByID(std::int32_t songID) const;
    std::vector<std::int32_t> GetAllIDs() const;

    QUENVAR_RECORD_FIELDS(songsOwner)

    bool operator==(const SongOwnerDataList&) const = default;
};

}  // namespace Quenvar::Music::Data
