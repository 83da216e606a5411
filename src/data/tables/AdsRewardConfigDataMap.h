/*
 * Gives the list of reward rows a lookup by id, which forwards to the list base's search.
 */
#pragma once

#include "data/tables/AdsRewardConfigData.h"
#include "data/tables/ListDataMap.h"

namespace Quenvar::Music::Data {

/// The watch-advertisements reward ladder.
class AdsRewardConfigDataMap : public ListDataMap<AdsRewardConfigData> {
public:
    const AdsRewardConfigData* GetDataByID(int id) const { return FindFirstWithId(id); }
};

}  // namespace Quenvar::Music::Data
