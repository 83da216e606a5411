#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"
#include "data/tables/RewardType.h"

namespace Quenvar::Music::Data {

/// One segment of the lucky wheel.
class SpinBonusConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    RewardType rewardType = RewardType::RewardType_Exp;
    std::int32_t rewardValue = 0;
    /// The segment's weight on the wheel.
    std::int32_t rewardRate = 0;
};

}  // namespace Quenvar::Music::Data
