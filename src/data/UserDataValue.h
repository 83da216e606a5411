#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "data/records/DailyRewardData.h"
#include "data/records/FavouriteSongDataList.h"
#include "data/records/SongOwnerDataList.h"
#include "data/tables/ShopType.h"

namespace Quenvar::Music::Data {

/// One new value for the player record, as screens and dialogs hand it to `StaticData::UpdateUserData`.
/// `std::monostate` is an absent value.
using UserDataValue = std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string,
                                   std::vector<std::string>, std::vector<std::int32_t>, SongOwnerDataList,
                                   FavouriteSongDataList, DailyRewardData, std::map<ShopType, std::int64_t>>;

/// New values by key name ("gold", "diamon", "life", "songsOwner" and the rest).
using UserDataChanges = std::map<std::string, UserDataValue, std::less<>>;

}  // namespace Quenvar::Music::Data
