#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct mpg123_handle_struct;

namespace Quenvar {

/// Reads what a song list shows of one MP3 file: its tags, and its length from a scan of every frame, since
/// a length guessed from the first frames is far off for VBR files without a header that states it. One
/// reader serves many files in turn, on one thread.
class Mp3FileReader {
public:
    struct Info {
        /// As the tags give them, in UTF-8; empty where a tag is missing.
        std::string title;
        std::string artist;
        std::string album;
        std::int32_t durationMilliseconds = 0;
    };

    Mp3FileReader();
    Mp3FileReader(const Mp3FileReader&) = delete;
    Mp3FileReader& operator=(const Mp3FileReader&) = delete;
    ~Mp3FileReader();

    /// The file's tags and length; nothing when it is not a regular file, cannot be opened, or holds no MPEG
    /// audio frame. Gives up as soon as `cancelled` turns true.
    std::optional<Info> Read(const std::filesystem::path& path, const std::atomic<bool>& cancelled);

private:
    std::optional<std::int32_t> Duration(int file, const std::atomic<bool>& cancelled);

    mpg123_handle_struct* handle = nullptr;
};

}  // namespace Quenvar
