#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The pieces of listing the player's own MP3 files: finding them, naming them, and describing each in the
/// one-message-a-song text that the game's upload list reads.
namespace Quenvar::DeviceMusic {

/// The message that ends a listing.
inline constexpr std::string_view EndOfList = "null";
/// Characters of a tag's text that a listing keeps; the rest of a longer one is cut, and "…" marks the cut.
inline constexpr unsigned LongestText = 200;

/// One song file, as its message describes it.
struct Song {
    /// The same on every run for the same file, and never shared by two files of one listing.
    std::int32_t id = 0;
    std::string title;
    /// Empty when the tags name none.
    std::string artist;
    std::string album;
    /// The file's path as text (see `PathText`).
    std::string path;
    std::int32_t durationMilliseconds = 0;
};

/// The MP3 files (by extension, in any case) below `folder` and its subfolders, relative to it and sorted by
/// their bytes. Hidden entries are left out; links are followed, but a folder reached twice (a link loop, or
/// two links to one place) is walked once; folders that cannot be read are logged and skipped. Returns what
/// it found so far once `cancelled` turns true.
std::vector<std::filesystem::path> FindSongFiles(const std::filesystem::path& folder,
                                                 const std::atomic<bool>& cancelled);

/// Ids for `relative`, which must be sorted: a hash of each path folded into 1..2^31-1, and on a collision
/// the next free number. The same paths give the same ids on every run, and no two share one.
std::vector<std::int32_t> AssignIds(const std::vector<std::filesystem::path>& relative);

/// A path's bytes as UTF-8 text that leads back to them. A path that is already UTF-8 is itself; in one that
/// is not, each byte that does not belong to a valid sequence becomes the private-use character
/// U+EF00 + byte, so that the text stays valid and `PathFromText` can restore the exact bytes.
std::string PathText(const std::filesystem::path& path);
/// The file that `PathText` described: the text itself when a file of that name exists, else the text with
/// the stand-in characters turned back into their bytes.
std::filesystem::path PathFromText(std::string_view text);

/// `bytes` as valid UTF-8 for showing: each byte outside a valid sequence becomes U+FFFD.
std::string ShownText(std::string_view bytes);

/// The listing message for one song: a JSON object with "ID", "Title", "Artist", "AlbumName" (when there
/// is one), "Path" and "Duration" (milliseconds).
std::string Message(const Song& song);

}  // namespace Quenvar::DeviceMusic
