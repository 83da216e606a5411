#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Quenvar::Music {

/// The cache file that one download is written into, and how far it has come. The engine's web request
/// writes the body beside it and puts it in place whole once the reply is complete, so the cache file
/// never holds part of a download.
class DownloadHandlerFileWriter {
public:
    /// A writer into `fileName` of the download cache. A stale file of that name is removed. A name that is
    /// not one plain file name gives a writer that is not `Valid`, and names no file.
    explicit DownloadHandlerFileWriter(std::string_view fileName);
    DownloadHandlerFileWriter(const DownloadHandlerFileWriter&) = delete;
    DownloadHandlerFileWriter& operator=(const DownloadHandlerFileWriter&) = delete;

    bool Valid() const { return !_cachePath.empty(); }
    const std::filesystem::path& CachePath() const { return _cachePath; }

    /// What the reply has brought so far, and the size it announced (-1 for none).
    void ReceiveProgress(std::uint64_t bytesRead, std::int64_t contentLength);
    std::int64_t ContentLength() const { return _contentLength; }
    std::int64_t BytesRead() const { return _bytesRead; }
    /// 0 to 1 once a length is known, else 0.
    float Progress() const;

    /// Deletes the cache file, if there is one; an error is logged.
    void DeleteFile();
    /// Puts the cache file in `dest`'s place, making its folder when needed; false, with the reason
    /// logged, when it cannot.
    bool MoveFile(const std::filesystem::path& dest);

private:
    std::filesystem::path _cachePath;
    std::int64_t _contentLength = -1;
    std::int64_t _bytesRead = 0;
};

}  // namespace Quenvar::Music
