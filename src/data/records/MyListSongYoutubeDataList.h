/*
 * Keeps video songs in one saved vector and leaves the searching to the `SongLists` templates,
 * which scan from the front.
 */
#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/SongLists.h"
#include "data/records/YoutubeSongData.h"

namespace Quenvar::Music::Data {

/// The player's own list of video songs.
struct MyListSongYoutubeDataList {
    std::vector<YoutubeSongData> myListSongYoutube;

    /// The first song with that id, or null.
    YoutubeSongData* GetDataByID(std::int32_t songID) {
        // Points into the vector, so adding or removing songs can leave the pointer dangling.
        return SongLists::FindByID(myListSongYoutube, songID);
    }
    const YoutubeSongData* GetDataByID(std::int32_t songID) const {
        return SongLists::FindByID(myListSongYoutube, songID);
    }
    const YoutubeSongData* GetDataByVideoId(std::string_view videoId) const {
        // Null when no song has that video id; among duplicates the first wins.
        return SongLists::FindByVideoId(myListSongYoutube, videoId);
    }
    std::vector<std::int32_t> GetAllIDs() const { return SongLists::AllIDs(myListSongYoutube); }

    QUENVAR_RECORD_FIELDS(myListSongYoutube)

    bool operator==(const MyListSongYoutubeDataList&) const = default;
};

}  // namespace Quenvar::Music::Data
