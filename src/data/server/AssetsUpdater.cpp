/*
 * Keeps an index of the asset folder, compares it with the server's list and runs downloads in
 * four separate queues. `Init` sets the address and folder; `CheckVersion` then builds the index
 * from the stored list or by walking the folder, and `CompareFileList` sorts the differences into
 * three lists. A queued request goes through `Run` and `RunToEnd` to `Ended`, which does the
 * bookkeeping of its queue and, except for single downloads, starts the next one. Progress of the
 * whole process is told through `SetState`.
 */
#include "data/server/AssetsUpdater.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "data/StoragePaths.h"
#include "data/server/AssetPlaces.h"
#include "data/server/FileLists.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

/// The screen height at the first start, kept for the screen fitting.
constexpr std::string_view ScreenOrgKey = "screen-org";

// The updater rewrites these files itself, so a checksum of them in the index would soon be stale.
bool IsListFile(std::string_view name) {
    return name.ends_with(AssetsUpdater::FILELIST_FILENAME) ||
           name.ends_with(AssetsUpdater::VERSION_FILENAME) ||
           name.ends_with(AssetsUpdater::DOWNLOAD_FILENAME);
}

}  // namespace

AssetsUpdater::AssetsUpdater() = default;
AssetsUpdater::~AssetsUpdater() = default;

void AssetsUpdater::SetState(UpdateState newState) {
    // The new state is set before the listeners run: they get the old state as argument and can
    // read the new one from the updater. They are called even when both are equal, so callers that
    // must not repeat a state test it first.
    UpdateState oldState = std::exchange(state, newState);
    // A copy, since a listener may add another.
    std::vector<DelegateStateChange> listeners = OnStateChange;
    for (auto& listener : listeners)
        if (listener) Contain("asset updater state listener", [&] { listener(oldState); });
}

// Hands the change to the scheduler, so the listeners hear of it from there and not in the middle
// of the calling step.
void AssetsUpdater::PostFinished() {
    Schedule::After(this, 0, [this] { SetState(UpdateState::StateFinished); });
}

// Asked afresh at each use; with no folder given to `Init`, a later change of the shared asset
// root is followed.
fs::path AssetsUpdater::Root() const {
    return localDir.empty() ? AssetPlaces::Current().AssetRoot() : localDir;
}

// The address of a version file is cut to the folder before it, its slash kept. Another address is
// taken as a base: "cdn" and "cdn/" both give "cdn/Android". An empty one clears the address of an
// earlier call.
void AssetsUpdater::Init(std::string_view initUrl, fs::path dir) {
    SetState(UpdateState::StateInit);
    localDir = std::move(dir);
    if (initUrl.empty()) {
        url.clear();
    } else if (initUrl.ends_with(VERSION_FILENAME)) {
        url = initUrl.substr(0, initUrl.size() - VERSION_FILENAME.size());
    } else {
        url = initUrl;
        if (!url.ends_with('/')) url += '/';
        url += "Android";
    }
    std::error_code ignored;
    Log::Info("Remote url: {} ==== Local dir: {}", url, fs::absolute(Root(), ignored).string());
}

void AssetsUpdater::CheckVersion(bool firstUpdate) {
    if (state == UpdateState::StateCheckVersion) return;
    SetState(UpdateState::StateCheckVersion);
    Preferences& preferences = Preferences::Current();
    // Zero stands for not stored yet, so the first height is kept through later starts. The host
    // is asked only while the engine runs.
    if (preferences.GetInt(ScreenOrgKey) == 0 && Engine::IsRunning())
        preferences.SetInt(ScreenOrgKey, Engine::CurrentHost().PixelSize().height);
    // The finish is announced before the index is built, so a listener called here still finds the
    // earlier `localFileDic`.
    SetState(UpdateState::StateFinished);
    CalculateChecksum(firstUpdate);
}

// Prefers the stored list, since a walk must read and hash the files of the folder. The walk runs
// only when the version file or the list is missing or unreadable.
void AssetsUpdater::CalculateChecksum(bool firstUpdate) {
    try {
        isExit = false;
        fs::path root = Root();
        std::error_code failed;
        if (!fs::is_directory(root, failed)) {
            fs::create_directories(root, failed);
            // The folder is tested again because success is judged by the folder being there, not
            // by the return value of `create_directories`, which is also false when nothing had to
            // be made.
            if (failed || !fs::is_directory(root)) {
                Log::Warning("cannot make the asset folder {}: {}", root.string(), failed.message());
                PostFinished();
                return;
            }
        }
        auto index = LoadLocalFileList();
        if (!index) {
            index.emplace();
            DirWalk(root, *index, firstUpdate, "");
        }
        // An empty index writes nothing, so a list file already on disk stays.
        if (!index->empty()) {
            std::vector<FileChecksum> list;
            // Entries are copied, not moved, because the index itself is still needed below. They
            // come out in order of name.
            for (auto& [name, entry] : *index) list.push_back(entry);
            SaveFilelist(list);
        }
        // The index is replaced in a scheduled step, after this method. The lambda is mutable so
        // that it can move the captured map out.
        Schedule::After(this, 0,
                        [this, index = std::move(*index)]() mutable { localFileDic = std::move(index); });
    } catch (const std::exception& e) {
        Log::Warning("the asset check stopped: {}", e.what());
        // Assigned directly, so the state listeners are not called on this path.
        state = UpdateState::StateFinished;
    }
}

// The stored list counts only beside a readable version file; if either fails, the result is
// nothing and the caller walks the folder.
std::optional<std::map<std::string, FileChecksum>> AssetsUpdater::LoadLocalFileList() {
    fs::path root = Root();
    auto versionText = Files::Read(root / VERSION_FILENAME);
    auto version = versionText ? FileLists::ReadVersion(*versionText) : std::nullopt;
    if (!version) return std::nullopt;
    // Kept even when the list below turns out to be unreadable.
    localVersion = *version;
    auto listText = Files::Read(root / FILELIST_FILENAME);
    auto list = listText ? FileLists::ParseFileList(*listText) : std::nullopt;
    if (!list) return std::nullopt;
    std::map<std::string, FileChecksum> index;
    // The key is copied before the assignment moves the entry away. When a name occurs twice, the
    // later entry wins.
    for (FileChecksum& entry : *list) index[entry.fileName] = std::move(entry);
    return index;
}

// Adds the content of `folder` under names relative to the asset root, and returns whether the
// whole tree below could be read. For a file "a/b.png" the first call adds "a/" with no checksum
// and size 0; the call for that folder has the prefix "a/" and adds "a/b.png" with its MD5 and
// size. Entries added before a failure stay in `map`.
bool AssetsUpdater::DirWalk(const fs::path& folder, std::map<std::string, FileChecksum>& map,
                            bool firstUpdate, const std::string& prefix) {
    // Only real folders and files: a link could lead out of the asset root.
    std::vector<std::string> folders, files;
    std::error_code error;
    // An error while opening or advancing ends the loop and is reported after it.
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        std::string name = at->path().filename().string();
        if (name.starts_with('.') || !FileLists::IsSafeName(prefix + name)) continue;
        // Separate from `error`, so that an entry whose status cannot be read is skipped without
        // ending the listing.
        std::error_code statusError;
        // This does not follow links, so a link is neither a folder nor a regular file here and is
        // left out.
        fs::file_status status = at->symlink_status(statusError);
        if (fs::is_directory(status))
            folders.push_back(std::move(name));
        else if (fs::is_regular_file(status) && !IsListFile(name))
            files.push_back(std::move(name));
    }
    if (error) {
        Log::Warning("cannot list {}: {}", folder.string(), error.message());
        PostFinished();
        return false;
    }
    for (const std::string& name : folders)
        map[prefix + name + "/"] = FileChecksum{prefix + name + "/", "", 0, false};
    for (const std::string& name : files) {
        fs::path file = folder / name;
        auto digest = Md5::OfFile(file);
        std::uintmax_t size = fs::file_size(file, error);
        if (!digest || error) {
            Log::Warning("cannot read {}", file.string());
            PostFinished();
            return false;
        }
        map[prefix + name] = FileChecksum{prefix + name, *digest, std::int64_t(size), false};
    }
    bool whole = true;
    // The call stands on the right of `&=`, so it runs even after an earlier folder failed: one
    // unreadable folder does not keep its siblings out of the index.
    for (const std::string& name : folders)
        whole &= DirWalk(folder / name, map, firstUpdate, prefix + name + "/");
    return whole;
}

bool AssetsUpdater::SaveFilelist(const std::vector<FileChecksum>& list) {
    return Files::ReplaceWhole(Root() / FILELIST_FILENAME, FileLists::FormatFileList(list));
}

// The result points into `serverFileList` and is valid only until that list is changed or
// replaced.
const FileChecksum* AssetsUpdater::GetFileChecksumByPath(std::string_view path) {
    // The flag limits the disk read to the first lookup, even if the list came out empty. That
    // lookup also replaces `serverFileList` and starts an empty `downloadFileDic`.
    if (!lookupLoaded) {
        lookupLoaded = true;
        downloadFileDic.emplace();
        serverFileList = LoadFileList();
    }
    auto found = std::find_if(serverFileList->begin(), serverFileList->end(),
                              [&](const FileChecksum& entry) { return entry.fileName == path; });
    return found == serverFileList->end() ? nullptr : &*found;
}

void AssetsUpdater::RemoveDownloadAvatarCallback(std::string_view path) {
    // An empty path drops the callbacks of all pictures; another path must be in the file list to
    // have an effect.
    if (path.empty()) {
        avatarDownloadCompleteCallback.clear();
        return;
    }
    if (const FileChecksum* entry = GetFileChecksumByPath(path)) {
        auto found = avatarDownloadCompleteCallback.find(entry->fileName);
        if (found != avatarDownloadCompleteCallback.end()) avatarDownloadCompleteCallback.erase(found);
    }
}

void AssetsUpdater::RemoveAllSingleDownloadCallback() {
    for (auto& [name, request] : singleDownloadDic) request->ResetEvent();
}

// Changes only the state, and tells the listeners once however often it is called during an
// update. Downloads start with `DownloadAllUpdateFile`.
void AssetsUpdater::StartUpdate(bool /*firstUpdate*/) {
    if (state != UpdateState::StateUpdate) SetState(UpdateState::StateUpdate);
}

void AssetsUpdater::VerifyResource() {
    if (state == UpdateState::StateVerify) return;
    SetState(UpdateState::StateVerify);
    isExit = false;
    // Version and list are both written because `LoadLocalFileList` accepts the list only together
    // with a version. With both in place the next check needs no walk.
    Files::ReplaceWhole(Root() / VERSION_FILENAME, FileLists::VersionJson(serverVersion));
    localVersion = serverVersion;
    SaveFilelist(serverFileList.value_or(std::vector<FileChecksum>{}));
    PostFinished();
}

// An exception ends in the finished state; the failed state is for a request of the update queue
// that failed, see `Ended`.
void AssetsUpdater::OnUpdateException(bool /*firstUpdate*/, const std::exception& e) {
    Log::Warning("the asset update stopped: {}", e.what());
    SetState(UpdateState::StateFinished);
}

void AssetsUpdater::Run(DownloadRequest& request, Queue queue) {
    if (request.IsRunning()) return;
    Routines::Start(this, RunToEnd(Ref<AssetsUpdater>(this), Ref<DownloadRequest>(&request), queue));
}

// The references are taken by value, so the coroutine has its own copies across the wait. Either
// object may be destroyed meanwhile, so the updater is tested after the wait and the request
// inside `Ended`.
Routine AssetsUpdater::RunToEnd(Ref<AssetsUpdater> self, Ref<DownloadRequest> request, Queue queue) {
    Routine download = request->VerifyOrDownloadFile();
    co_await download;
    if (self) self->Ended(queue, request);
}

void AssetsUpdater::Ended(Queue queue, Ref<DownloadRequest> request) {
    // A request that no longer exists is neither complete nor failed.
    bool complete = request && request->State() == DownloadRequest::DownloadState::Complete;
    bool failed = request && request->State() == DownloadRequest::DownloadState::Failed;
    // Compares the object and not its name, since another request may have taken the same name in
    // the meantime.
    auto holds = [&](const Owned<DownloadRequest>& owned) { return request && owned.get() == request.Get(); };
    switch (queue) {
        case Queue::Update: {
            // The failed request stays on the stack, and no further one is started from here.
            if (failed) {
                error = request->ErrorCode;
                errorCode = UpdateErrorCode::ErrorServer;
                SetState(UpdateState::StateFailed);
                return;
            }
            // Only the request on top of the stack is booked; if the stack was changed during the
            // download, nothing is counted or removed.
            if (!complete || !downloadFileDic || updateDownloadStack.empty() ||
                !holds(updateDownloadStack.back()))
                return;
            (*downloadFileDic)[request->DownloadName] = {request->DownloadName, request->Md5Hash()};
            SaveDownloadFileDic(&*downloadFileDic);
            // The size must be added before `pop_back`, which destroys the request.
            downloadedSize += request->Size;
            updateDownloadStack.pop_back();
            DownloadAllUpdateFile();
            return;
        }
        case Queue::Avatar: {
            if (complete) {
                auto found = avatarDownloadCompleteCallback.find(request->DownloadName);
                if (found != avatarDownloadCompleteCallback.end()) {
                    // The callback is taken out of the map before it runs, so it can register or
                    // remove callbacks without disturbing this step.
                    Action callback = std::move(found->second);
                    avatarDownloadCompleteCallback.erase(found);
                    if (callback) Contain("picture download", callback);
                }
            }
            // Removed after success and failure alike, so a failed picture does not hold up the
            // queue. Its callback stays registered.
            std::erase_if(avatarsRunning, holds);
            DownloadMultipleAvatars();
            return;
        }
        case Queue::Background: {
            // Erasing comes first, because the next call starts whatever entry is then first; a
            // failed request is not tried again.
            std::erase_if(backgroundDownloadDic, [&](const auto& entry) { return holds(entry.second); });
            DownloadMultiGamePlayFiles();
            return;
        }
        case Queue::Single: {
            std::erase_if(singleDownloadDic, [&](const auto& entry) { return holds(entry.second); });
            return;
        }
    }
}

void AssetsUpdater::OnUpdateRequestProgress(const DownloadRequest& request, float progress) {
    if (!updateDownloadingCallback) return;
    // `progress` is a percentage. With 100 bytes done, a request of 200 bytes at 50 and a total of
    // 400, this gives 200 and the callback gets 0.5. A total of zero reports 0.
    std::int64_t done = downloadedSize + std::int64_t(double(request.Size) * progress / 100.0);
    updateDownloadingCallback(totalDownloadSize > 0 ? float(double(done) / double(totalDownloadSize)) : 0.0f);
}

// Runs the update requests one at a time from the back of the stack; `Ended` removes a complete
// one and calls this again until the stack is empty.
void AssetsUpdater::DownloadAllUpdateFile() {
    if (updateDownloadStack.empty()) {
        if (updateDownloadCompletedCallback) updateDownloadCompletedCallback();
        return;
    }
    DownloadRequest& top = *updateDownloadStack.back();
    // Tested before the handler is added, so a call during the download does not subscribe a
    // second time.
    if (top.IsRunning()) return;
    top.ProgressChanged.Add(this, [this](DownloadRequest& request, float progress) {
        OnUpdateRequestProgress(request, progress);
    });
    Run(top, Queue::Update);
}

// Fetches one file into the storage folder, outside the four queues. The callback runs only once
// the file is in place; a refused path, a failed request or a failed write leaves it uncalled.
void AssetsUpdater::DownloadSingleFile(std::string path, std::string pathServer, Action callback) {
    if (!FileLists::IsSafeName(path) || path.ends_with('/')) {
        Log::Error("Load {} failed. {}", pathServer, "its place would be outside the storage folder");
        return;
    }
    fs::path target = Data::StoragePaths::StorageDir() / path;
    ::Quenvar::Http::Current().Send(
        {.url = pathServer}, this,
        [target = std::move(target), pathServer, callback = std::move(callback)](HttpReply reply) {
            if (!reply.Ok()) {
                // A reply without an error text is logged by its status, for example "HTTP 404".
                Log::Error("Load {} failed. {}", pathServer,
                           reply.errorText.empty() ? fmt::format("HTTP {}", reply.status) : reply.errorText);
                return;
            }
            if (Files::ReplaceWhole(target, reply.body) && callback) callback();
        });
}

void AssetsUpdater::DownloadMultipleAvatars() {
    if (avatarDownloadQueue.empty()) {
        // Means that nothing waits any more; requests already started may still be running.
        avatarQueueDownloading = false;
        return;
    }
    avatarQueueDownloading = true;
    // The request has to move to `avatarsRunning` before it leaves the queue, since that list owns
    // it until `Ended` erases it.
    avatarsRunning.push_back(std::move(avatarDownloadQueue.front()));
    avatarDownloadQueue.pop_front();
    Run(*avatarsRunning.back(), Queue::Avatar);
}

// Each tick starts at most one waiting picture, beside those already running. The caller gets the
// id of the timer.
Schedule::Id AssetsUpdater::IELoadAvatar() {
    return Schedule::Every(this, 0.5, 0.5, [this] {
        if (!avatarDownloadQueue.empty()) DownloadMultipleAvatars();
    });
}

void AssetsUpdater::DownloadMultiGamePlayFiles() {
    if (backgroundDownloadDic.empty()) {
        backgroundDownloading = false;
        return;
    }
    backgroundDownloading = true;
    // The request stays in the dictionary while it runs, so a repeated call meets the same entry
    // and `Run` ignores it.
    Run(*backgroundDownloadDic.begin()->second, Queue::Background);
}

void AssetsUpdater::AddSingleDownload(Owned<DownloadRequest> request) {
    // The reference is taken before the pointer moves into the dictionary. A request already held
    // under the same name is destroyed by the assignment.
    DownloadRequest& added = *request;
    singleDownloadDic[added.DownloadName] = std::move(request);
    Run(added, Queue::Single);
}

std::optional<std::vector<FileChecksum>> AssetsUpdater::ParseFileList(std::string_view text) {
    return FileLists::ParseFileList(text);
}

// Gives an empty list on failure. The built-in list is used only when no downloaded one exists,
// not when that one cannot be read.
std::vector<FileChecksum> AssetsUpdater::LoadFileList() const {
    fs::path downloaded = Root() / FILELIST_FILENAME;
    std::error_code error;
    auto text = fs::is_regular_file(downloaded, error)
                    ? Files::Read(downloaded)
                    : AssetPlaces::Current().ReadBuiltIn(FILELIST_FILENAME);
    auto list = text ? FileLists::ParseFileList(*text) : std::nullopt;
    return list ? std::move(*list) : std::vector<FileChecksum>{};
}

std::map<std::string, AssetsUpdater::DownloadInfo> AssetsUpdater::LoadDownloadFileDic() {
    return {};
}

void AssetsUpdater::SaveDownloadFileDic(const std::map<std::string, DownloadInfo>* map) {
    fs::path file = Root() / DOWNLOAD_FILENAME;
    // No entries means no file, so the record of an earlier update does not linger. Otherwise the
    // whole file is rewritten with one line per entry.
    if (!map || map->empty()) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return;
    }
    std::string text;
    for (const auto& [name, info] : *map) text += FileLists::DownloadsLine(info.fileName, info.md5Checksum);
    Files::ReplaceWhole(file, text);
}

// With local files a and b and remote files b and c, c is appended if it is mandatory and a goes
// to the delete list. b counts as changed only if it is in `downloadFileDic` and its size or MD5
// differs.
void AssetsUpdater::CompareFileList() {
    changeFileList.clear();
    deleteFileList.clear();
    appendFileList.clear();
    const std::vector<FileChecksum> none;
    // Without a server list the remote side is empty, so every local entry ends up in
    // `deleteFileList`.
    const std::vector<FileChecksum>& remote = serverFileList ? *serverFileList : none;
    std::set<std::string, std::less<>> remoteNames;
    for (const FileChecksum& entry : remote) remoteNames.insert(entry.fileName);
    for (const FileChecksum& entry : remote)
        if (!localFileDic.contains(entry.fileName) && entry.isManadatory) appendFileList.push_back(entry);
    for (const auto& [name, entry] : localFileDic)
        if (!remoteNames.contains(name)) deleteFileList.push_back(entry);
    // A local file of a remote name is kept; it is replaced only when an update fetched it and it changed.
    for (const FileChecksum& entry : remote) {
        auto local = localFileDic.find(entry.fileName);
        if (local == localFileDic.end() || !downloadFileDic || !downloadFileDic->contains(entry.fileName))
            continue;
        if (local->second.fileSize != entry.fileSize || local->second.md5Checksum != entry.md5Checksum)
            changeFileList.push_back(entry);
    }
}

// Made at the first request and owned by the updater from then on.
DownloadManager& AssetsUpdater::Manager() {
    if (!manager) manager = std::make_unique<DownloadManager>();
    return *manager;
}

}  // namespace Quenvar::Music
