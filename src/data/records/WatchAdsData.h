#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>

namespace Quenvar::Music::Data {

/// Today's advertisements watched for rewards.
struct WatchAdsData {
    std::int64_t lastWatchTime = 0;
    /// The next reward is the ladder's row with id `watchCount` + 1.
    std::int32_t watchCount = 0;

    QUENVAR_RECORD_FIELDS(lastWatchTime, watchCount)

    bool operator==(const WatchAdsData&) const = default;
};

}  // namespace Quenvar::Music::Data
