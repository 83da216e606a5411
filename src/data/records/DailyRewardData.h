#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>

namespace Quenvar::Music::Data {

/// The daily-reward streak.
struct DailyRewardData {
    /// When the last daily reward was taken, in Unix milliseconds.
    std::int64_t lastGetRewardTime = 0;
    /// Days taken in the current streak, 1 to 7.
    std::int32_t dailyContinueCount = 0;

    QUENVAR_RECORD_FIELDS(lastGetRewardTime, dailyContinueCount)

    bool operator==(const DailyRewardData&) const = default;
};

}  // namespace Quenvar::Music::Data
