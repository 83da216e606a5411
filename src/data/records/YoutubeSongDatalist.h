/*
 * Holds saved video songs in one vector and looks them up through the shared `SongLists` helpers,
 * by number or by video id.
 */
#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/SongLists.h"
#include "data/records/YoutubeSongData.h"

namespace Quenvar::Music::Data {

/// Saved video songs.
struct YoutubeSongDatalist {
    // The lookups hand out pointers to these songs, so adding or deleting a song can leave an
    // earlier pointer dangling.
    std::vector<YoutubeSongData> songList;

    /// The first song with that id, or null.
    YoutubeSongData* GetDataByID(std::int32_t songID) { return SongLists::FindByID(songList, songID); }
    const YoutubeSongData* GetDataByID(std::int32_t songID) const {
        return SongLists::FindByID(songList, songID);
    }
    const YoutubeSongData* GetDataByVideoId(std::string_view videoId) const {
        return SongLists::FindByVideoId(songList, videoId);
    }
    std::vector<std::int32_t> GetAllIDs() const { return SongLists::AllIDs(songList); }

    // The list is the one stored field.
    QUENVAR_RECORD_FIELDS(songList)

    bool operator==(const YoutubeSongDatalist&) const = default;
};

}  // namespace Quenvar::Music::Data
