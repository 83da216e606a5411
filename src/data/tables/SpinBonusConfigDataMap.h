#pragma once

#include "data/tables/ListDataMap.h"
#include "data/tables/SpinBonusConfigData.h"

namespace Quenvar::Music::Data {

/// The segments of the lucky wheel.
class SpinBonusConfigDataMap : public ListDataMap<SpinBonusConfigData> {
public:
    const SpinBonusConfigData* GetDataById(int id) const { return FindFirstWithId(id); }
};

}  // namespace Quenvar::Music::Data
