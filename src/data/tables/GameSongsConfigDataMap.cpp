/*
 * Loads the built-in songs into one list and answers by id, player level or album with a scan over
 * it. The lookup by id returns a pointer into the list, valid until the list is next changed; the
 * other two return copies.
 */
#include "data/tables/GameSongsConfigDataMap.h"

#include <fmt/format.h>

#include "data/DataHooks.h"
#include "data/tables/TableError.h"

namespace Quenvar::Music::Data {

void GameSongsConfigDataMap::SetMap(std::span<const std::string_view> rows) {
    datas.clear();
    const auto& hooks = DataHooks::Current();
    ForEachRow(rows, [&](std::string_view line) {
        GameSongsConfigData row;
        row.InitWithStr(line, ';');
        if (hooks.addBackgroundMusic) hooks.addBackgroundMusic(fmt::format("levels/{}", row.id));
        // The test comes before the append, so a row cannot match itself. After a throw the list
        // holds the rows before the repeated one.
        if (GetDataByID(row.id)) throw TableError(fmt::format("song {} is listed twice", row.id));
        datas.push_back(std::move(row));
    });
}

const GameSongsConfigData* GameSongsConfigDataMap::GetDataByID(int id) const {
    for (const GameSongsConfigData& row : datas) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::vector<GameSongsConfigData> GameSongsConfigDataMap::GetSongByLevel(int level) const {
    // Asked once per call, so that one answer holds for the whole scan.
    bool weakMemory = DataHooks::Current().isWeakMemory();
    std::vector<GameSongsConfigData> songs;
    for (const GameSongsConfigData& row : datas) {
        if (row.unlockLevel != level) continue;
        if (weakMemory && row.unlockType == SongUnlockType::SongUnlockType_WatchAds) continue;
        songs.push_back(row);
    }
    return songs;
}

std::vector<GameSongsConfigData> GameSongsConfigDataMap::GetSongsOnAlbum(int albumID) const {
    std::vector<GameSongsConfigData> songs;
    for (const GameSongsConfigData& row : datas) {
        if (row.albumID == albumID) songs.push_back(row);
    }
    return songs;
}

}  // namespace Quenvar::Music::Data
