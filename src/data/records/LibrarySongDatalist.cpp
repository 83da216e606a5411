/*
 * Finds a device song in one pass over the list.
 */
#include "data/records/LibrarySongDatalist.h"

namespace Quenvar::Music::Data {

const LibrarySongData* LibrarySongDatalist::GetDataByIdOrTitleArtist(std::int32_t id, std::string_view title,
                                                                     std::string_view artist) const {
    // Each song faces both tests, so an earlier title match beats a later id match.
    for (const LibrarySongData& song : songList) {
        if (song.ID == id || (song.ti == title && song.ar == artist)) return &song;
    }
    return nullptr;
}

}  // namespace Quenvar::Music::Data
