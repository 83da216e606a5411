#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/CostType.h"
#include "data/tables/LocalDataBase.h"

namespace Quenvar::Music::Data {

/// The price of buying the songs of one player level.
class PurchaseLevelConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::int32_t level = 0;
    CostType costType = CostType::CostType_Gold;
    float costValue = 0;
};

}  // namespace Quenvar::Music::Data
