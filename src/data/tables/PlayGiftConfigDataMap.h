#pragma once

#include "data/tables/ListDataMap.h"
#include "data/tables/PlayGiftConfigData.h"

namespace Quenvar::Music::Data {

/// The rewards that gift tiles can carry.
class PlayGiftConfigDataMap : public ListDataMap<PlayGiftConfigData> {
public:
    const PlayGiftConfigData* GetDataByID(int id) const { return FindFirstWithId(id); }
};

}  // namespace Quenvar::Music::Data
