#pragma once

#include "data/tables/LevelConfigData.h"
#include "data/tables/ListDataMap.h"

namespace Quenvar::Music::Data {

/// The player levels, in file order.
class LevelConfigDataMap : public ListDataMap<LevelConfigData> {
public:
    const LevelConfigData* GetDataByLevel(int level) const {
        return FindFirst([level](const LevelConfigData& row) { return row.level == level; });
    }
};

}  // namespace Quenvar::Music::Data
