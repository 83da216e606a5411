/*
 * Picks the first album whose id is not among those the player owns, looked up afresh at each
 * call.
 */
#include "data/tables/GameAlbumsConfigDataMap.h"

#include <algorithm>

#include "data/StaticData.h"

namespace Quenvar::Music::Data {

const GameAlbumsConfigData* GameAlbumsConfigDataMap::GetHotAlbum() const {
    const auto& user = StaticData::Current().userData;
    return FindFirst([&](const GameAlbumsConfigData& album) {
        // Without user data every album counts as not owned, so the first one is returned.
        return !user || std::find(user->albumsOwner.begin(), user->albumsOwner.end(), album.id) ==
                            user->albumsOwner.end();
    });
}

}  // namespace Quenvar::Music::Data
