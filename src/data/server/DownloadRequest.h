#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/server/DownloadManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Quenvar::Music {

/// One file to fetch into its destination, with its state, its progress and the routine that drives it:
/// it starts the download (or picks up the one already running for the same address and destination),
/// follows it, starts it again after a server error, checks the digest and moves the finished file into
/// place. Main thread only.
class DownloadRequest : public Tracked {
public:
    enum class DownloadState : std::int32_t {
        Init = 0,
        Downloading = 1,
        Moving = 2,
        Complete = 3,
        /// The download cannot succeed: see `ErrorCode`.
        Failed = 4,
    };

    /// Handlers, each tied to an owner and dropped once the owner is gone.
    template <class... Args>
    class Event {
    public:
        using Handler = std::function<void(Args...)>;
        void Add(Owner owner, Handler handler) { handlers.emplace_back(owner, std::move(handler)); }
        void Clear() { handlers.clear(); }
        void Raise(Args... args) {
            // A copy, since a handler may add, clear, or destroy the request.
            auto current = handlers;
            for (auto& [owner, handler] : current)
                if (owner.IsAlive()) handler(args...);
        }

    private:
        std::vector<std::pair<Owner, Handler>> handlers;
    };

    /// A request with a manager of its own.
    DownloadRequest(std::string url, std::filesystem::path destPath, std::string md5Hash);
    DownloadRequest(std::string url, std::filesystem::path destPath, std::string md5Hash,
                    Ref<DownloadManager> manager);
    DownloadRequest(const DownloadRequest&) = delete;
    ~DownloadRequest() override;

    /// Raised on every assignment of the state, of the progress, and on a change of the download's id.
    Event<DownloadRequest&, DownloadState> StateChanged;
    Event<DownloadRequest&, float> ProgressChanged;
    Event<DownloadRequest&, const std::string&> DownloadIdChanged;

    const std::string& Url() const { return _url; }
    const std::filesystem::path& DestinationPath() const { return _destPath; }
    /// The expected MD5 digest in hexadecimal; empty when it is not known.
    const std::string& Md5Hash() const { return _md5Hash; }

    DownloadState State() const { return _state; }
    void SetState(DownloadState state);
    /// 0 to 100.
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    const std::string& DownloadId() const { return _downloadId; }
    void SetDownloadId(std::string id);

    /// Drops the state and progress handlers; the id handlers stay.
    void ResetEvent();

    void StoreDownloadId(std::string_view url, const std::filesystem::path& dest, std::string_view id);
    std::optional<std::string> GetDownloadId(std::string_view url, const std::filesystem::path& dest) const;

    /// The routine that fetches the file; start it on the component that the download belongs to. It
    /// ends when the file is in place (`Complete`), when it cannot be (`Failed`), when the request is
    /// cancelled, or when the request or its manager is gone.
    Routine VerifyOrDownloadFile();
    /// Whether that routine is running.
    bool IsRunning() const { return running; }
    /// Ends the routine where it waits, and stops and deletes the download; no file is left, and the
    /// destination is untouched.
    void Cancel();

    /// The expected size in bytes, by which the progress is measured.
    std::int64_t Size = 0;
    /// The name under which the asset updater records the file.
    std::string DownloadName;
    /// Passed to the start of a download, where it is not used.
    std::string Cookie;
    /// Why the download failed, when it did.
    std::string ErrorCode;

private:
    static Routine Drive(Ref<DownloadRequest> self);
    void Fail(std::string error);

    std::string _url;
    std::filesystem::path _destPath;
    std::string _md5Hash;
    DownloadState _state = DownloadState::Init;
    float _progress = 0;
    std::unique_ptr<DownloadManager> ownManager;
    Ref<DownloadManager> _manager;
    std::string _downloadId;
    bool running = false;
    bool cancelled = false;
};

}  // namespace Quenvar::Music
