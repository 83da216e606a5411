#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/LibrarySongData.h"
#include "data/records/SongLists.h"

namespace Quenvar::Music::Data {

/// The device songs of the library.
struct LibrarySongDatalist {
    std::vector<LibrarySongData> songList;

    /// The first song with that id, or null.
    LibrarySongData* GetDataByID(std::int32_t songID) { return SongLists::FindByID(songList, songID); }
    const LibrarySongData* GetDataByID(std::int32_t songID) const {
        return SongLists::FindByID(songList, songID);
    }

    /// The first song, walking from the start, whose id is `id` or whose title and artist are these.
    const LibrarySongData* GetDataByIdOrTitleArtist(std::int32_t id, std::string_view title,
                                                    std::string_view artist) const;
    std::vector<std::int32_t> GetAllIDs() const { return SongLists::AllIDs(songList); }

    QUENVAR_RECORD_FIELDS(songList)

    bool operator==(const LibrarySongDatalist&) const = default;
};

}  // namespace Quenvar::Music::Data
