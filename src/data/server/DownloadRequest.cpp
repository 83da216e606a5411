#include "data/server/DownloadRequest.h"

#include "data/server/FileLists.h"

namespace Quenvar::Music {
namespace {

/// Between two checks of a running download.
constexpr double StepWait = 0.01;
/// Before a download is started again after a server error, so that a failing server is not asked
/// sixty times a second.
constexpr double RetryWait = 1.0;
/// A destination that cannot take the file this many times running is given up.
constexpr int MaxFailedMoves = 3;

/// Marks a request as driven for as long as its routine lives, however the routine ends.
struct RunningMark {
    Ref<DownloadRequest> request;
    bool* flag;
    RunningMark(Ref<DownloadRequest> request, bool* flag) : request(request), flag(flag) { *flag = true; }
    ~RunningMark() {
        if (request) *flag = false;
    }
};

}  // namespace

DownloadRequest::DownloadRequest(std::string url, std::filesystem::path destPath, std::string md5Hash)
    : DownloadRequest(std::move(url), std::move(destPath), std::move(md5Hash), nullptr) {}

DownloadRequest::DownloadRequest(std::string url, std::filesystem::path destPath, std::string md5Hash,
                                 Ref<DownloadManager> manager)
    : _url(std::move(url)), _destPath(std::move(destPath)), _md5Hash(std::move(md5Hash)) {
    if (!manager) {
        ownManager = std::make_unique<DownloadManager>();
        manager = Ref<DownloadManager>(ownManager.get());
    }
    _manager = manager;
    SetState(DownloadState::Init);
}

DownloadRequest::~DownloadRequest() = default;

void DownloadRequest::SetState(DownloadState state) {
    _state = state;
    StateChanged.Raise(*this, state);
}

void DownloadRequest::SetProgress(float progress) {
    _progress = progress;
    ProgressChanged.Raise(*this, progress);
}

void DownloadRequest::SetDownloadId(std::string id) {
    if (id == _downloadId) return;
    _downloadId = std::move(id);
    DownloadIdChanged.Raise(*this, _downloadId);
}

void DownloadRequest::ResetEvent() {
    StateChanged.Clear();
    ProgressChanged.Clear();
}

void DownloadRequest::StoreDownloadId(std::string_view url, const std::filesystem::path& dest,
                                      std::string_view id) {
    if (_manager) _manager->StoreDownloadId(url, dest, id);
}

std::optional<std::string> DownloadRequest::GetDownloadId(std::string_view url,
                                                          const std::filesystem::path& dest) const {
    if (!_manager) return std::nullopt;
    return _manager->GetDownloadID(url, dest);
}

Routine DownloadRequest::VerifyOrDownloadFile() {
    return Drive(Ref<DownloadRequest>(this));
}

void DownloadRequest::Cancel() {
    cancelled = true;
    if (!_manager) return;
    _manager->StoreDownloadId(_url, _destPath, "");
    _manager->RemoveDownload(_downloadId);
}

void DownloadRequest::Fail(std::string error) {
    ErrorCode = std::move(error);
    // Forgetting the id cancels what is left of the download.
    StoreDownloadId(_url, _destPath, "");
    SetState(DownloadState::Failed);
}

// Every event may end the request (a handler may destroy it), so `self` is checked after each.
Routine DownloadRequest::Drive(Ref<DownloadRequest> self) {
    RunningMark mark(self, &self->running);
    self->cancelled = false;
    Ref<DownloadManager> manager = self->_manager;
    if (!manager) co_return;
    manager->Init();
    self->SetDownloadId("");
    if (!self) co_return;
    self->SetDownloadId(manager->GetDownloadID(self->_url, self->_destPath).value_or(""));
    int failedMoves = 0;
    while (self && manager && !self->cancelled) {
        double wait = StepWait;
        std::string id = self->_downloadId;
        int status = manager->CheckDownload(id, self->Size);
        if (status == -1) {
            self->SetProgress(0);
            if (!self) co_return;
            std::string error = manager->GetError(id);
            if (!DownloadManager::ErrorIsRecoverableWithRetry(error)) {
                self->Fail(error);
                co_return;
            }
            if (error != DownloadManager::ERROR_UNKNOWN_ID) wait = RetryWait;
            self->SetState(DownloadState::Downloading);
            if (!self) co_return;
            // The digest names the cache file only when it is one, since it comes from outside.
            bool digest = self->_md5Hash.size() == 32 && FileLists::IsDigest(self->_md5Hash);
            std::string started = manager->StartDownload(
                self->_url, (digest ? self->_md5Hash : DownloadManager::NewGuid()) + ".tmp", self->Cookie);
            self->SetDownloadId(started);
            if (!self) co_return;
            manager->StoreDownloadId(self->_url, self->_destPath, started);
        } else if (status == 100) {
            self->SetProgress(100);
            if (!self) co_return;
            // A file that is not the one the list names never takes the place of the one there.
            auto cache = manager->CachePath(id);
            if (!self->_md5Hash.empty() && (!cache || !DownloadManager::VerifyFile(*cache, self->_md5Hash))) {
                manager->RemoveDownload(id);
                self->Fail("the downloaded file's MD5 digest is not the expected one");
                co_return;
            }
            if (manager->MoveFile(id, self->_destPath)) {
                self->SetState(DownloadState::Complete);
                co_return;
            }
            self->StoreDownloadId(self->_url, self->_destPath, "");
            manager->RemoveDownload(id);
            if (++failedMoves >= MaxFailedMoves) {
                self->Fail("the file cannot be put in its place");
                co_return;
            }
        } else {
            self->SetState(DownloadState::Downloading);
            if (!self) co_return;
            self->SetProgress(float(status));
            if (!self) co_return;
        }
        co_await WaitSeconds{wait};
    }
}

}  // namespace Quenvar::Music
