#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"
#include "data/tables/RewardType.h"

namespace Quenvar::Music::Data {

/// One step of the watch-advertisements reward ladder.
class AdsRewardConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    RewardType rewardType = RewardType::RewardType_Exp;
    std::int32_t rewardValue = 0;
};

}  // namespace Quenvar::Music::Data
