/*
 * Loads and saves the video song record and applies changes to either of its two editable lists.
 * Both public handlers go through `HandleAndSave`, which gets the record as well as the list,
 * because one list is changed but the whole record is written.
 */
#include "data/records/UserYoutubeData.h"

#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "data/records/SaveFile.h"
#include "engine/Log.h"

namespace Quenvar::Music::Data {
namespace {

/// Changes `songs` and saves; a deleted song takes its folder with it.
bool HandleAndSave(UserYoutubeData& record, std::vector<YoutubeSongData>& songs, const YoutubeSongData& data,
                   int action) {
    // Callers pass the very song of the list, which a delete destroys.
    std::string videoId = data.vId;
    // When nothing changed, neither the folder nor the save file is touched.
    if (!SongLists::Handle(songs, data, action)) return false;
    if (action == int(SongLists::Action::Delete)) {
        if (auto folder = StoragePaths::VideoFolder(videoId)) {
            // The error code overload reports a failed delete without throwing, so the warning is
            // logged and the save below still runs. The song is then gone from the list even if
            // its folder remains.
            std::error_code error;
            std::filesystem::remove_all(*folder, error);
            if (error) Log::Warning("cannot delete {}: {}", folder->string(), error.message());
        }
    }
    UserYoutubeData::SaveUserYoutubeData(record);
    return true;
}

}  // namespace

std::filesystem::path UserYoutubeData::FilePath() {
    return StoragePaths::StorageDir() / "youtubeData.dat";
}

std::optional<UserYoutubeData> UserYoutubeData::LoadUserYoutubeData() {
    UserYoutubeData videos;
    switch (SaveFile::Read(FilePath(), Tag, videos)) {
        case SaveFile::Status::Damaged: return std::nullopt;
        case SaveFile::Status::Missing: return CreateNewUserYoutubeData();
        case SaveFile::Status::Loaded: break;
    }
    return videos;
}

UserYoutubeData UserYoutubeData::CreateNewUserYoutubeData() {
    UserYoutubeData videos;
    // The id is copied when the record is made, and stays empty while no player is loaded.
    if (const auto& user = StaticData::Current().userData) videos.playerID = user->playerID;
    return videos;
}

bool UserYoutubeData::SaveUserYoutubeData(const UserYoutubeData& data) {
    return SaveFile::Write(FilePath(), Tag, data);
}

bool UserYoutubeData::HandleYoutubeSongDataMyList(const YoutubeSongData& data, int action) {
    return HandleAndSave(*this, myList.myListSongYoutube, data, action);
}

bool UserYoutubeData::HandleYoutubeSongData(const YoutubeSongData& data, int action) {
    return HandleAndSave(*this, songList.songList, data, action);
}

}  // namespace Quenvar::Music::Data
