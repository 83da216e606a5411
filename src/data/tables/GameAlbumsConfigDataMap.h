#pragma once

#include "data/tables/GameAlbumsConfigData.h"
#include "data/tables/ListDataMap.h"

namespace Quenvar::Music::Data {

/// The albums of built-in songs.
class GameAlbumsConfigDataMap : public ListDataMap<GameAlbumsConfigData> {
public:
    const GameAlbumsConfigData* GetAlbumByID(int id) const { return FindFirstWithId(id); }

    /// The first album in file order that the player has not bought, or null.
    const GameAlbumsConfigData* GetHotAlbum() const;
};

}  // namespace Quenvar::Music::Data
