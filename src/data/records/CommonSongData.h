#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <string>

namespace Quenvar::Music::Data {

/// What device songs and video songs have in common. An empty text is an absent one.
struct CommonSongData {
    /// The song's id within its list.
    std::int32_t ID = 0;
    /// Title and artist.
    std::string ti;
    std::string ar;
    /// The audio file's path or address.
    std::string Path;
    /// Duration in milliseconds.
    std::int32_t du = 0;
    /// The song's level file; empty until a level exists.
    std::string LevelPath;
    /// When the song entered its list, in Unix milliseconds; lists show the newest first.
    std::int64_t UploadTime = 0;
    /// Repeat the song when it is listened to in a list.
    bool Loop = false;
    /// Earlier fields for the title, artist and duration, copied into `ti`, `ar` and `du` by the lists
    /// when `ti` is empty.
    std::string Title;
    std::string Artist;
    std::int32_t Duration = 0;

    QUENVAR_RECORD_FIELDS(ID, ti, ar, Path, du, LevelPath, UploadTime, Loop, Title, Artist, Duration)

    bool operator==(const CommonSongData&) const = default;
};

}  // namespace Quenvar::Music::Data
