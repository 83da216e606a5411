#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/server/FileChecksum.h"

/// The text formats of the asset root's lists: "filelist.txt" (one JSON array of name, digest, size and
/// mandatory flag a line), "version.json" and "downloads.txt". Lists can come from a server, so a reader
/// takes nothing on trust: a name that could leave the listed folder, a digest that is not one, a size out
/// of bounds or a name listed twice makes the whole list unreadable.
namespace Quenvar::Music::FileLists {

/// The largest file that a list may name, and the longest list or name that is read.
inline constexpr std::int64_t MaxFileSize = 1ll << 30;
inline constexpr std::size_t MaxListBytes = 16u << 20;
inline constexpr std::size_t MaxNameBytes = 1024;

/// Whether `name` stays inside the folder it is relative to: not empty, not absolute, no "." or ".."
/// segment, no empty segment but a final one (a folder's trailing "/"), no backslash, NUL or other
/// control character.
bool IsSafeName(std::string_view name);

/// Whether `digest` is empty or 32 hexadecimal digits.
bool IsDigest(std::string_view digest);

/// The order of a written list: by name ignoring letter case, then byte by byte, so that it is the same
/// on every machine.
bool NameLess(const std::string& a, const std::string& b);

/// One line of "filelist.txt", line feed included.
std::string FileListLine(const FileChecksum& entry);
/// The whole list, sorted by `NameLess`.
std::string FormatFileList(std::vector<FileChecksum> entries);
/// One line as written; nothing when it is not an array of a safe name, a digest, a size in bounds and
/// a flag.
std::optional<FileChecksum> ParseFileListLine(std::string_view line);
/// Every non-empty line; nothing when any line is unreadable, a name is listed twice, or the text is too
/// long.
std::optional<std::vector<FileChecksum>> ParseFileList(std::string_view text);

/// The text of "version.json", and the version that such a text holds.
std::string VersionJson(std::string_view version);
std::optional<std::string> ReadVersion(std::string_view text);

/// One line of "downloads.txt", line feed included.
std::string DownloadsLine(std::string_view fileName, std::string_view md5Checksum);

}  // namespace Quenvar::Music::FileLists
