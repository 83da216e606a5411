#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A write never leaves a half-written file behind: the new bytes go to a
/// file beside the target, are synced, and then take its place in one rename.
namespace Quenvar::Files {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces `path` with `bytes`, making its folder when needed. On failure the old file is untouched and
/// the reason is logged; returns whether the new bytes are in place.
bool ReplaceWhole(const std::filesystem::path& path, std::string_view bytes);

/// Whether `path` names a regular file (not a link to one) somewhere below `folder`. For paths that come
/// from outside, so that they cannot reach the rest of the disk.
bool IsRegularFileInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace Quenvar::Files
