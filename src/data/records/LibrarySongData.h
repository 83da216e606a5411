#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string>

#include "data/records/CommonSongData.h"

namespace Quenvar::Music::Data {

/// A song from the device, turned into a level.
struct LibrarySongData : CommonSongData {
    std::int32_t AlbumID = 0;
    std::string AlbumName;

    /// Whether the song is long enough, and short enough, to become a level; both bounds inclusive.
    bool CanUpLoad() const;

    QUENVAR_RECORD_FIELDS_AFTER(CommonSongData, AlbumID, AlbumName)

    bool operator==(const LibrarySongData&) const = default;
};

}  // namespace Quenvar::Music::Data
