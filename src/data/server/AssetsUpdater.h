#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/server/DownloadManager.h"
#include "data/server/DownloadRequest.h"
#include "data/server/FileChecksum.h"
#include "data/server/UpdateErrorCode.h"
#include "data/server/UpdateState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Schedule.h"

namespace Quenvar::Music {

/// Keeps track of the downloaded content under the asset root, which the game prefers to its built-in
/// copy. At start-up its version check reports `StateFinished` at once, which lets the design tables
/// load, and then indexes the asset root into "filelist.txt" with the MD5 digest of every file.
///
/// It also carries the remote-update path (a comparison of file lists, queued downloads and the list of
/// files fetched) and the picture, background and single download queues, for the flows that fetch
/// content. Lives on the core object; main thread only.
class AssetsUpdater : public Component {
public:
    static constexpr std::string_view VERSION_FILENAME = "version.json";
    static constexpr std::string_view FILELIST_FILENAME = "filelist.txt";
    static constexpr std::string_view DOWNLOAD_FILENAME = "downloads.txt";

    /// Told the state before each change.
    using DelegateStateChange = std::function<void(UpdateState oldState)>;

    /// A file fetched by a remote update.
    struct DownloadInfo {
        std::string fileName;
        std::string md5Checksum;
        bool operator==(const DownloadInfo&) const = default;
    };

    AssetsUpdater();
    ~AssetsUpdater() override;

    /// Raised on every change made through the state setter, a change to the same state included. Tie each
    /// listener to its owner: `OnStateChange.push_back(Guard(owner, listener))`.
    std::vector<DelegateStateChange> OnStateChange;

    /// Back to `StateInit`, for the content at `localDir`. The remote base is `initUrl` without a trailing
    /// "version.json", or else `initUrl` with "/Android" added; an empty address stays empty.
    void Init(std::string_view initUrl, std::filesystem::path localDir);

    /// The version check: `StateCheckVersion`, then `StateFinished`, then the asset root is indexed. The
    /// index arrives on a later frame. A check started while one is in `StateCheckVersion` does nothing.
    void CheckVersion(bool firstUpdate);

    UpdateState State() const { return state; }
    const std::string& Error() const { return error; }
    UpdateErrorCode ErrorCode() const { return errorCode; }
    const std::string& Url() const { return url; }
    const std::filesystem::path& LocalDir() const { return localDir; }
    /// The index of the asset root by name; empty until the check's index has arrived.
    const std::map<std::string, FileChecksum>& LocalFileDic() const { return localFileDic; }

    /// The entry of exactly this name in the file list (loaded on first use), or null.
    const FileChecksum* GetFileChecksumByPath(std::string_view path);
    /// Drops the picture callback of `path`, or every picture callback when `path` is empty.
    void RemoveDownloadAvatarCallback(std::string_view path = {});
    /// Drops the state and progress handlers of every single download.
    void RemoveAllSingleDownloadCallback();
    /// Whether a single download is in progress.
    bool HasProcessDownlading() const { return !singleDownloadDic.empty(); }

    // The remote update and the download queues.

    /// `StateUpdate`, unless it is already so.
    void StartUpdate(bool firstUpdate);
    /// Writes the server's version and file list as the local ones, then reports `StateFinished` on a
    /// later frame.
    void VerifyResource();
    /// Logs the error and reports `StateFinished`.
    void OnUpdateException(bool firstUpdate, const std::exception& e);
    /// Downloads the top of `updateDownloadStack`, then the next, until it is empty; then calls
    /// `updateDownloadCompletedCallback`. Progress goes to `updateDownloadingCallback`, from 0 to 1. A file
    /// that cannot be fetched ends the update in `StateFailed`.
    void DownloadAllUpdateFile();
    /// Fetches `pathServer` and writes the reply to `path` in the storage folder, then calls `callback`. A
    /// path that would leave the storage folder is refused.
    void DownloadSingleFile(std::string path, std::string pathServer, Action callback);
    /// Starts the next queued picture download, or clears `avatarQueueDownloading` when there is none.
    /// Each finished picture calls its callback in `avatarDownloadCompleteCallback` and starts the next.
    void DownloadMultipleAvatars();
    /// Starts a queued picture download every 0.5 s while it runs; returns the repeating call.
    Schedule::Id IELoadAvatar();
    /// Starts the first background download, or clears `backgroundDownloading` when there is none. Each
    /// one leaves the map when it ends, and the next starts.
    void DownloadMultiGamePlayFiles();
    /// Enters `request` under its download name as a single download and starts it; it leaves when it ends.
    void AddSingleDownload(Owned<DownloadRequest> request);

    /// A file list's text read into entries; nothing when it is unreadable (see `FileLists`).
    static std::optional<std::vector<FileChecksum>> ParseFileList(std::string_view text);
    /// The asset root's list when it has one, else the built-in one; empty when neither can be read.
    std::vector<FileChecksum> LoadFileList() const;
    /// A new empty map: the downloaded list is written for the record only.
    static std::map<std::string, DownloadInfo> LoadDownloadFileDic();
    /// Writes "downloads.txt", or deletes it for an absent or empty map.
    void SaveDownloadFileDic(const std::map<std::string, DownloadInfo>* map);
    /// Fills the change, delete and append lists from the index and the server's list.
    void CompareFileList();
    /// The download engine, made on first use.
    DownloadManager& Manager();

    std::int64_t totalDownloadSize = 0;
    std::int64_t downloadedSize = 0;
    std::string localVersion;
    std::string serverVersion;
    /// The server's file list, or (once looked up by path) the local one.
    std::optional<std::vector<FileChecksum>> serverFileList;
    /// Files fetched by a remote update; an update goes on only while it exists.
    std::optional<std::map<std::string, DownloadInfo>> downloadFileDic;
    std::vector<FileChecksum> changeFileList;
    std::vector<FileChecksum> deleteFileList;
    std::vector<FileChecksum> appendFileList;

    /// The remote update's queue; its top is the back.
    std::vector<Owned<DownloadRequest>> updateDownloadStack;
    Action updateDownloadCompletedCallback;
    std::function<void(float progress)> updateDownloadingCallback;

    std::deque<Owned<DownloadRequest>> avatarDownloadQueue;
    /// Called as the picture of that download name arrives.
    std::map<std::string, Action, std::less<>> avatarDownloadCompleteCallback;
    bool avatarQueueDownloading = false;
    bool backgroundDownloading = false;
    /// Song-package downloads in the background, by name.
    std::map<std::string, Owned<DownloadRequest>, std::less<>> backgroundDownloadDic;
    std::map<std::string, Owned<DownloadRequest>, std::less<>> singleDownloadDic;

private:
    void SetState(UpdateState newState);
    /// Reports `StateFinished` on a later frame, whatever the state then.
    void PostFinished();
    std::filesystem::path Root() const;
    void CalculateChecksum(bool firstUpdate);
    /// The index from "version.json" and "filelist.txt", when both can be read.
    std::optional<std::map<std::string, FileChecksum>> LoadLocalFileList();
    /// Enters the folders and files below `folder` into `map`; false when a folder could not be walked.
    bool DirWalk(const std::filesystem::path& folder, std::map<std::string, FileChecksum>& map,
                 bool firstUpdate, const std::string& prefix);
    bool SaveFilelist(const std::vector<FileChecksum>& list);
    /// The queues whose requests the updater drives.
    enum class Queue { Update, Avatar, Background, Single };
    /// Starts the request's routine unless it runs, and `Ended` once it is over.
    void Run(DownloadRequest& request, Queue queue);
    static Routine RunToEnd(Ref<AssetsUpdater> self, Ref<DownloadRequest> request, Queue queue);
    void Ended(Queue queue, Ref<DownloadRequest> request);
    void OnUpdateRequestProgress(const DownloadRequest& request, float progress);

    UpdateState state = UpdateState::StateInit;
    bool isExit = false;
    std::string error;
    UpdateErrorCode errorCode = UpdateErrorCode::ErrorUnknown;
    std::string url;
    std::filesystem::path localDir;
    std::map<std::string, FileChecksum> localFileDic;
    bool lookupLoaded = false;
    std::vector<Owned<DownloadRequest>> avatarsRunning;
    std::unique_ptr<DownloadManager> manager;
};

}  // namespace Quenvar::Music
