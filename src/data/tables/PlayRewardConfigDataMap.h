#pragma once

#include "data/tables/ListDataMap.h"
#include "data/tables/PlayRewardConfigData.h"

namespace Quenvar::Music::Data {

/// What each number of stars earns at the end of a song.
class PlayRewardConfigDataMap : public ListDataMap<PlayRewardConfigData> {
public:
    const PlayRewardConfigData* GetDataByStar(int star) const {
        return FindFirst([star](const PlayRewardConfigData& row) { return row.star == star; });
    }
};

}  // namespace Quenvar::Music::Data
