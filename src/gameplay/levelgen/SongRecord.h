#pragma once

#include <variant>

#include "data/records/LibrarySongData.h"
#include "data/records/YoutubeSongData.h"

namespace Quenvar::Music {

/// The song that a level is made for. Its kind decides where the level file goes and which of the
/// player's lists learns of it.
using SongRecord = std::variant<Data::LibrarySongData, Data::YoutubeSongData>;

/// The fields that both kinds share.
inline Data::CommonSongData& Common(SongRecord& song) {
    return std::visit([](auto& record) -> Data::CommonSongData& { return record; }, song);
}

inline const Data::CommonSongData& Common(const SongRecord& song) {
    return std::visit([](const auto& record) -> const Data::CommonSongData& { return record; }, song);
}

}  // namespace Quenvar::Music
