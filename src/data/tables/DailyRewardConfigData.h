#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"
#include "data/tables/RewardType.h"

namespace Quenvar::Music::Data {

/// The reward of one day of the daily streak; `id` is the day.
class DailyRewardConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    RewardType rewardType = RewardType::RewardType_Exp;
    std::int32_t rewardValue = 0;
};

}  // namespace Quenvar::Music::Data
