#pragma once

#include <vector>

#include "data/tables/GameSongsConfigData.h"
#include "data/tables/LocalDataMapBase.h"

namespace Quenvar::Music::Data {

/// The built-in songs, one row per id, in file order. Reading it registers every song's package as
/// background music.
class GameSongsConfigDataMap : public LocalDataMapBase {
public:
    /// Throws on a repeated id; the music registered for the rows before it stays registered.
    void SetMap(std::span<const std::string_view> rows) override;

    const GameSongsConfigData* GetDataByID(int id) const;

    /// The songs of one player level, in file order. On a device of the weakest memory class the songs
    /// unlocked by watching an advertisement are left out.
    std::vector<GameSongsConfigData> GetSongByLevel(int level) const;

    std::vector<GameSongsConfigData> GetSongsOnAlbum(int albumID) const;

    /// In file order.
    std::vector<GameSongsConfigData> datas;
};

}  // namespace Quenvar::Music::Data
