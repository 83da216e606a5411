#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/SongLists.h"
#include "data/records/YoutubeSongData.h"

namespace Quenvar::Music::Data {

/// Hot video songs; kept in the record but not shown.
struct HotSongYoutubeDataList {
    std::vector<YoutubeSongData> hotSongYoutube;

    /// The first song with that id, or null.
    YoutubeSongData* GetDataByID(std::int32_t songID) { return SongLists::FindByID(hotSongYoutube, songID); }
    const YoutubeSongData* GetDataByID(std::int32_t songID) const {
        return SongLists::FindByID(hotSongYoutube, songID);
    }
    const YoutubeSongData* GetDataByVideoId(std::string_view videoId) const {
        return SongLists::FindByVideoId(hotSongYoutube, videoId);
    }
    std::vector<std::int32_t> GetAllIDs() const { return SongLists::AllIDs(hotSongYoutube); }

    QUENVAR_RECORD_FIELDS(hotSongYoutube)

    bool operator==(const HotSongYoutubeDataList&) const = default;
};

}  // namespace Quenvar::Music::Data
