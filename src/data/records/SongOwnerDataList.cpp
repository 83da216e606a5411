/*
 * Searches the owned songs by song table id, in stored order.
 */
#include "data/records/SongOwnerDataList.h"

#include <utility>

namespace Quenvar::Music::Data {

OwnerSongData* SongOwnerDataList::GetDataByID(std::int32_t songID) {
    // Reuses the const search; casting const away is sound because this overload runs only on a
    // non-const list.
    return const_cast<OwnerSongData*>(std::as_const(*this).GetDataByID(songID));
}

const OwnerSongData* SongOwnerDataList::GetDataByID(std::int32_t songID) const {
    for (const OwnerSongData& song : songsOwner) {
        if (song.songID == songID) return &song;
    }
    return nullptr;
}

std::vector<std::int32_t> SongOwnerDataList::GetAllIDs() const {
    std::vector<std::int32_t> ids;
    for (const OwnerSongData& song : songsOwner) ids.push_back(song.songID);
    return ids;
}

}  // namespace Quenvar::Music::Data
