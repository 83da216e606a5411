#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// Where one day of the daily streak stands today.
enum class DailyRewardStatus : std::int32_t {
    GotReward = 0,
    CanGet = 1,
    CanNotGet = 2,
};

}  // namespace Quenvar::Music
