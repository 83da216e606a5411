#pragma once

#include "data/records/RecordFields.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/HotSongYoutubeDataList.h"
#include "data/records/MyListSongYoutubeDataList.h"
#include "data/records/YoutubeSongDatalist.h"

namespace Quenvar::Music::Data {

/// The video songs, kept in "youtubeData.dat" in the storage folder.
struct UserYoutubeData {
    std::string playerID;
    YoutubeSongDatalist songList;
    /// The player's own list.
    MyListSongYoutubeDataList myList;
    HotSongYoutubeDataList hotSong;

    /// The save file's tag, which tells its record from the others.
    static constexpr std::string_view Tag = "QMVD";
    static std::filesystem::path FilePath();

    /// As for the library: the stored record, a new unsaved one when there is none, nothing when the
    /// file cannot be read.
    static std::optional<UserYoutubeData> LoadUserYoutubeData();
    static UserYoutubeData CreateNewUserYoutubeData();
    static bool SaveUserYoutubeData(const UserYoutubeData& data);

    /// Changes (0), deletes (-1) or adds the song of `data.ID` in the player's own list and saves when
    /// the list changed. Deleting a song also deletes its folder with everything in it; a video id that
    /// is not one plain path segment names no folder, so nothing else is deleted.
    bool HandleYoutubeSongDataMyList(const YoutubeSongData& data, int action);
    /// The same on `songList`.
    bool HandleYoutubeSongData(const YoutubeSongData& data, int action);

    QUENVAR_RECORD_FIELDS(playerID, songList, myList, hotSong)

    bool operator==(const UserYoutubeData&) const = default;
};

}  // namespace Quenvar::Music::Data
