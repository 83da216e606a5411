#pragma once

#include "data/tables/ListDataMap.h"
#include "data/tables/ShopConfigData.h"

#include <vector>

namespace Quenvar::Music::Data {

/// The rows of the store.
class ShopConfigDataMap : public ListDataMap<ShopConfigData> {
public:
    const ShopConfigData* GetShopDataByID(int id) const { return FindFirstWithId(id); }

    /// Every row that sells `type`, in file order.
    std::vector<ShopConfigData> GetShopDataByType(ShopType type) const {
        std::vector<ShopConfigData> rows;
        for (const ShopConfigData& row : datas) {
            if (row.shopType == type) rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace Quenvar::Music::Data
