#pragma once

#include "data/tables/ListDataMap.h"
#include "data/tables/PurchaseLevelConfigData.h"

namespace Quenvar::Music::Data {

/// The price of each player level's songs.
class PurchaseLevelConfigDataMap : public ListDataMap<PurchaseLevelConfigData> {
public:
    const PurchaseLevelConfigData* GetDataByLevel(int level) const {
        return FindFirst([level](const PurchaseLevelConfigData& row) { return row.level == level; });
    }
};

}  // namespace Quenvar::Music::Data
