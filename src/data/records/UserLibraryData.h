#pragma once

#include "data/records/RecordFields.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/LibrarySongData.h"
#include "data/records/LibrarySongDatalist.h"

namespace Quenvar::Music::Data {

/// The device songs that became levels, kept in "libraryData.dat" in the storage folder.
struct UserLibraryData {
    /// The player's id when the record was made.
    std::string playerID;
    LibrarySongDatalist songList;

    /// The save file's tag, which tells its record from the others.
    static constexpr std::string_view Tag = "QMLB";
    static std::filesystem::path FilePath();

    /// The stored library, or a new empty one (not yet saved) for the loaded player when there is no
    /// file or it is empty. A file that exists but cannot be read gives nothing and stays as it is.
    static std::optional<UserLibraryData> LoadUserLibraryData();
    static UserLibraryData CreateNewUserLibraryData();
    static bool SaveUserLibraryData(const UserLibraryData& data);

    /// Changes (0), deletes (-1) or adds (any other action) the song of `data.ID`, and saves when the
    /// list changed. Returns whether it changed; a failed save is told to `DataHooks::saveFailed`.
    bool HandleLibrarySongData(const LibrarySongData& data, int action);

    QUENVAR_RECORD_FIELDS(playerID, songList)

    bool operator==(const UserLibraryData&) const = default;
};

}  // namespace Quenvar::Music::Data
