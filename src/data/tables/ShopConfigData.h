#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/CostType.h"
#include "data/tables/LocalDataBase.h"
#include "data/tables/ShopType.h"

namespace Quenvar::Music::Data {

/// One row of the store.
class ShopConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    ShopType shopType = ShopType::ShopType_Gold;
    std::string name;
    /// The amount that the row gives.
    std::int32_t value = 0;
    CostType costType = CostType::CostType_Gold;
    /// The price in the cost's currency.
    float costValue = 0;
    /// The localisation key of the row's display name.
    std::string pack_string;
};

}  // namespace Quenvar::Music::Data
