#pragma once

#include "data/tables/DailyRewardConfigData.h"
#include "data/tables/ListDataMap.h"

namespace Quenvar::Music::Data {

/// The rewards of the seven-day streak.
class DailyRewardConfigDataMap : public ListDataMap<DailyRewardConfigData> {
public:
    const DailyRewardConfigData* GetDataByID(int id) const { return FindFirstWithId(id); }
};

}  // namespace Quenvar::Music::Data
