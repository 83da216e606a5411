#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>

namespace Quenvar::Music::Data {

/// Today's levels made from songs.
struct UploadData {
    std::int64_t lastUploadTime = 0;
    std::int32_t uploadCount = 0;

    QUENVAR_RECORD_FIELDS(lastUploadTime, uploadCount)

    bool operator==(const UploadData&) const = default;
};

}  // namespace Quenvar::Music::Data
