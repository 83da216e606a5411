#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

/// Where the player's own files live in the storage folder.
namespace Quenvar::Music::Data::StoragePaths {

/// The storage folder (see `DataHooks::StorageDir`).
std::filesystem::path StorageDir();

/// The level file generated for the device song with library id `songID`.
std::filesystem::path AutoLevelFile(std::int32_t songID);

/// The folder of a video song, or nothing when `videoId` is not one plain path segment (empty, ".",
/// "..", or holding a separator or a NUL), so that such an id can never name another folder.
std::optional<std::filesystem::path> VideoFolder(std::string_view videoId);

/// The level file inside a video song's folder, under the same rule.
std::optional<std::filesystem::path> VideoLevelFile(std::string_view videoId);

}  // namespace Quenvar::Music::Data::StoragePaths
