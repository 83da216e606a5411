#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/server/DownloadHandlerFileWriter.h"
#include "engine/net/Http.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

class DownloadRequest;

/// The downloads in progress and done, by id: each a GET whose body goes to a cache file, moved to its
/// destination once complete. It also remembers which download was last started for an address and a
/// destination, so that a second request for the same file picks up the first one's download.
/// Main thread only; replies come within the engine's poll of its web requests.
class DownloadManager : public Tracked {
public:
    /// The error text for an id that the manager does not hold.
    static constexpr std::string_view ERROR_UNKNOWN_ID = "???";
    /// The largest file that is downloaded.
    static constexpr std::uint64_t MaxDownloadBytes = 1ull << 30;

    DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    /// Drops every download; the cache files of finished ones are deleted, and unfinished ones are stopped,
    /// leaving nothing, at the next poll.
    ~DownloadManager() override;

    void Init() { _isInit = true; }
    bool IsInit() const { return _isInit; }

    /// Starts a GET of `url` into the cache file `filename`, and returns the download's new id (a GUID).
    /// `cookie` is not sent.
    std::string StartDownload(std::string_view url, std::string_view filename, std::string_view cookie);
    /// -1 for an empty id, an unknown one, or a download that failed (logged); 100 once it has finished
    /// well; otherwise the percentage of `totalSize` received, at most 99.
    int CheckDownload(std::string_view id, std::int64_t totalSize);
    /// True for a status that is neither -1 (no reply) nor a success.
    static bool ResponseCodeIsError(long responseCode);
    /// "???" for an unknown id; the failure for one that failed without a reply; else the reply's status.
    std::string GetError(std::string_view id) const;
    /// Stops the download if it runs, deletes its cache file and forgets its id.
    void RemoveDownload(std::string_view id);
    /// Moves the finished download to `dest`, then forgets it whether or not the move succeeded.
    bool MoveFile(std::string_view id, const std::filesystem::path& dest);
    /// Whether the file's digest begins with the bytes that `md5Hash` writes in hexadecimal, two digits a
    /// byte, in either letter case; an empty text matches any file. False when the file cannot be read.
    static bool VerifyFile(const std::filesystem::path& dest, std::string_view md5Hash);
    void TrackDownloadIds(std::span<const std::string>) {}
    /// True for "???" (nothing to check yet) and for a server error, 500 to 599.
    static bool ErrorIsRecoverableWithRetry(std::string_view errorCode);
    /// A request to fetch `url` into `destPath`, run by this manager.
    Owned<DownloadRequest> BuildRequest(std::string url, std::filesystem::path destPath, std::string md5Hash);

    /// Remembers `id` as the download for `url` and `dest`. An empty id cancels the download that is
    /// remembered (which the key still names); an empty id for a key not held changes nothing.
    void StoreDownloadId(std::string_view url, const std::filesystem::path& dest, std::string_view id);
    static std::string GetUrlKey(std::string_view url, const std::filesystem::path& dest);
    std::optional<std::string> GetDownloadID(std::string_view url, const std::filesystem::path& dest) const;

    /// A random GUID in its usual text form, 8-4-4-4-12 hexadecimal digits.
    static std::string NewGuid();

    /// The cache file of a download, so that it can be checked before it is moved.
    std::optional<std::filesystem::path> CachePath(std::string_view id) const;

private:
    struct WebRequest {
        ::Quenvar::Http::Id transfer = 0;
        std::unique_ptr<DownloadHandlerFileWriter> handler;
        bool done = false;
        HttpReply reply;
    };

    /// Stops and deletes a download without forgetting the ids that name it.
    void Drop(std::map<std::string, WebRequest, std::less<>>::iterator download);

    std::map<std::string, WebRequest, std::less<>> downloadDict;
    std::map<std::string, std::string, std::less<>> downloadID;
    bool _isInit = false;
};

}  // namespace Quenvar::Music
