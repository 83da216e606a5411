#pragma once

#include <cstdint>

#include "data/tables/RewardType.h"

namespace Quenvar::Music::Data {

/// One reward: granting it adds the count and the bonus on top.
struct RewardData {
    RewardData() = default;
    RewardData(RewardType type, std::int32_t count) : rewardType(type), rewardCount(count) {}

    RewardType rewardType = RewardType::RewardType_Exp;
    std::int32_t rewardCount = 0;
    std::int32_t rewardCountBonus = 0;

    bool operator==(const RewardData&) const = default;
};

}  // namespace Quenvar::Music::Data
