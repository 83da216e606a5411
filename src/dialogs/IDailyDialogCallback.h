#pragma once

#include <vector>

#include "data/tables/DailyRewardConfigData.h"
#include "dialogs/DailyRewardStatus.h"

namespace Quenvar::Music {

/// What the daily reward's view asks of its dialog.
class IDailyDialogCallback {
public:
    virtual ~IDailyDialogCallback() = default;
    /// Seven statuses, day 1 first.
    virtual std::vector<DailyRewardStatus> GetDailyStatus() const = 0;
    /// A day's box was tapped.
    virtual void OnGetDailyReward(const Data::DailyRewardConfigData& data) = 0;
};

}  // namespace Quenvar::Music
