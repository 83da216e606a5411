/*
 * Keeps the library record in step with its file. Loading maps the three outcomes of
 * `SaveFile::Read` to the stored record, a new one or nothing, and a song change is applied in
 * memory first and then written as the whole record.
 */
#include "data/records/UserLibraryData.h"

#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "data/records/SaveFile.h"

namespace Quenvar::Music::Data {
std::filesystem::path UserLibraryData::FilePath() {
    return StoragePaths::StorageDir() / "libraryData.dat";
}

std::optional<UserLibraryData> UserLibraryData::LoadUserLibraryData() {
    UserLibraryData library;
    switch (SaveFile::Read(FilePath(), Tag, library)) {
        case SaveFile::Status::Damaged: return std::nullopt;
        case SaveFile::Status::Missing: return CreateNewUserLibraryData();
        case SaveFile::Status::Loaded: break;
    }
    return library;
}

UserLibraryData UserLibraryData::CreateNewUserLibraryData() {
    UserLibraryData library;
    // Without a loaded player the id stays empty, so the player record has to be loaded first.
    if (const auto& user = StaticData::Current().userData) library.playerID = user->playerID;
    return library;
}

bool UserLibraryData::SaveUserLibraryData(const UserLibraryData& data) {
    return SaveFile::Write(FilePath(), Tag, data);
}

bool UserLibraryData::HandleLibrarySongData(const LibrarySongData& data, int action) {
    // An unchanged list ends here, without a write.
    if (!SongLists::Handle(songList.songList, data, action)) return false;
    SaveUserLibraryData(*this);
    return true;
}

}  // namespace Quenvar::Music::Data
