/*
 * Builds the paths of generated level files and video folders under the storage folder, which is
 * asked for anew each time. Nothing here creates a folder or checks that a file exists.
 */
#include "data/StoragePaths.h"

#include <fmt/format.h>

#include <string>

#include "data/DataHooks.h"

namespace Quenvar::Music::Data::StoragePaths {

std::filesystem::path StorageDir() {
    return DataHooks::Current().StorageDir();
}

std::filesystem::path AutoLevelFile(std::int32_t songID) {
    return StorageDir() / "AutoLevel" / fmt::format("{}.json", songID);
}

std::optional<std::filesystem::path> VideoFolder(std::string_view videoId) {
    // The length 3 is given explicitly because the set ends in a NUL, which a plain literal would
    // drop.
    bool plainSegment = !videoId.empty() && videoId != "." && videoId != ".." &&
                        videoId.find_first_of(std::string_view("/\\\0", 3)) == videoId.npos;
    if (!plainSegment) return std::nullopt;
    return StorageDir() / "MyYoutube" / std::string(videoId);
}

// An id "abc" gives MyYoutube/abc/abc.json.
std::optional<std::filesystem::path> VideoLevelFile(std::string_view videoId) {
    auto folder = VideoFolder(videoId);
    if (!folder) return std::nullopt;
    return *folder / fmt::format("{}.json", videoId);
}

}  // namespace Quenvar::Music::Data::StoragePaths
