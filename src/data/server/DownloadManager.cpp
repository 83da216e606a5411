/*
 * Runs downloads through the engine's `Http`, each known by a random id in `downloadDict` that
 * holds its transfer, its cache file writer and its reply. `StartDownload` makes the entry, the
 * two callbacks fill it, `CheckDownload` is polled for the outcome, and `MoveFile` or
 * `RemoveDownload` ends it. `downloadID` separately remembers which id belongs to an address and
 * destination. An entry stays after success or failure until it is removed, so its result and
 * error can still be asked for.
 */
#include "data/server/DownloadManager.h"

#include <charconv>
#include <random>

#include "data/server/DownloadRequest.h"
#include "engine/Log.h"
#include "engine/io/Md5.h"

namespace Quenvar::Music {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

DownloadManager::DownloadManager() = default;

std::string DownloadManager::NewGuid() {
    static std::random_device source;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t word = source();
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, as a random
    // (version 4) UUID requires: 0xAB turns into 0x4B, and 0xFF into 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

DownloadManager::~DownloadManager() {
    // Unfinished transfers stop on their own once their owner, this, is gone.
    for (auto& [id, download] : downloadDict)
        if (download.done) download.handler->DeleteFile();
}

std::string DownloadManager::StartDownload(std::string_view url, std::string_view filename,
                                           std::string_view /*cookie*/) {
    Log::Info("[DownloadManager:StartDownload] starting for {}", url);
    std::string id = NewGuid();
    WebRequest& download = downloadDict[id];
    download.handler = std::make_unique<DownloadHandlerFileWriter>(filename);
    if (!download.handler->Valid()) {
        // The refused download stays in the map as a finished one, so that `CheckDownload` answers
        // -1 and `GetError` gives this text, just as for a transfer that failed.
        download.done = true;
        download.reply.error = HttpError::Refused;
        download.reply.errorText = "no place for the download";
        return id;
    }
    download.transfer = ::Quenvar::Http::Current().Send(
        // A file takes as long as it takes; only a connection gone quiet ends it.
        {.url = std::string(url),
         .timeout = {},
         .maxBytes = MaxDownloadBytes,
         .saveTo = download.handler->CachePath()},
        this,
        [this, id](HttpReply reply) {
            // Looked up by id and not through a captured reference, because the entry may have
            // been removed since the transfer began.
            auto found = downloadDict.find(id);
            if (found == downloadDict.end()) return;
            found->second.done = true;
            found->second.reply = std::move(reply);
        },
        [this, id](const HttpProgress& progress) {
            auto found = downloadDict.find(id);
            if (found != downloadDict.end())
                found->second.handler->ReceiveProgress(progress.received, progress.total);
        });
    return id;
}

// Returns -1 for a failed or unknown download, 100 for a complete one, and otherwise a percentage
// from 0 to 99.
int DownloadManager::CheckDownload(std::string_view id, std::int64_t totalSize) {
    if (id.empty()) return -1;
    auto found = downloadDict.find(id);
    if (found == downloadDict.end()) {
        Log::Warning("There is no request to check");
        return -1;
    }
    const WebRequest& download = found->second;
    // The reply is filled in only when the transfer ends, so its status counts only once `done` is
    // set.
    bool failed = download.reply.error != HttpError::None || (download.done && !download.reply.Ok());
    if (failed) {
        Log::Error("There was an error with the download: {}", download.reply.status);
        return -1;
    }
    if (download.done) return 100;
    // Without an expected size, the size that the reply announced serves.
    std::int64_t total = totalSize > 0 ? totalSize : download.handler->ContentLength();
    if (total <= 0) return 0;
    // Capped at 99, so that 100 always means the reply is complete: 512 of 2048 bytes give 25, and
    // all 2048 give 99 until `done` is set.
    return int(std::min<std::int64_t>(download.handler->BytesRead() * 100 / total, 99));
}

bool DownloadManager::ResponseCodeIsError(long responseCode) {
    // -1 is not counted as an error; 204 is fine, while 304 and 404 are errors.
    return responseCode != -1 && (responseCode < 200 || responseCode > 299);
}

// Gives the transport's error text if there is one, else the status as digits, the form that
// `ErrorIsRecoverableWithRetry` parses.
std::string DownloadManager::GetError(std::string_view id) const {
    auto found = id.empty() ? downloadDict.end() : downloadDict.find(id);
    if (found == downloadDict.end()) return std::string(ERROR_UNKNOWN_ID);
    const HttpReply& reply = found->second.reply;
    if (reply.error != HttpError::None) return reply.errorText;
    return std::to_string(reply.status);
}

void DownloadManager::Drop(std::map<std::string, WebRequest, std::less<>>::iterator download) {
    // A cancelled transfer takes its partial file with it.
    if (!download->second.done) ::Quenvar::Http::Current().Cancel(download->second.transfer);
    download->second.handler->DeleteFile();
    downloadDict.erase(download);
}

void DownloadManager::RemoveDownload(std::string_view id) {
    auto found = downloadDict.find(id);
    if (found == downloadDict.end()) return;
    // Copied before `Drop` erases the entry that owns the string; the copy is needed to find the
    // matching `downloadID` entry.
    std::string removed = found->first;
    Drop(found);
    for (auto at = downloadID.begin(); at != downloadID.end(); ++at) {
        if (at->second == removed) {
            downloadID.erase(at);
            break;
        }
    }
}

bool DownloadManager::MoveFile(std::string_view id, const std::filesystem::path& dest) {
    auto found = downloadDict.find(id);
    bool moved = found != downloadDict.end() && found->second.done && found->second.reply.Ok() &&
                 found->second.handler->MoveFile(dest);
    // The entry goes whether or not the move worked, so a failed move cannot be tried again under
    // this id. After a successful one there is no cache file left to delete.
    RemoveDownload(id);
    return moved;
}

bool DownloadManager::VerifyFile(const std::filesystem::path& dest, std::string_view md5Hash) {
    auto digest = Md5::OfFile(dest);
    if (!digest) return false;
    // Both are hexadecimal; compared byte by byte, so that the letter case does not matter.
    std::size_t pairs = md5Hash.size() / 2;
    // A hash longer than the digest fails here, before the loop could read past the digest's end.
    if (pairs > digest->size() / 2) return false;
    for (std::size_t i = 0; i < pairs; ++i) {
        int high = HexDigit(md5Hash[2 * i]), low = HexDigit(md5Hash[2 * i + 1]);
        // -1 for a pair that is not hexadecimal, which no digest byte equals; "aF" gives 10 * 16 +
        // 15 = 175.
        int expected = high < 0 || low < 0 ? -1 : high * 16 + low;
        if (expected != HexDigit((*digest)[2 * i]) * 16 + HexDigit((*digest)[2 * i + 1])) return false;
    }
    return true;
}

bool DownloadManager::ErrorIsRecoverableWithRetry(std::string_view errorCode) {
    if (errorCode == ERROR_UNKNOWN_ID) return true;
    int status = 0;
    auto [end, error] = std::from_chars(errorCode.data(), errorCode.data() + errorCode.size(), status);
    // The whole text must be a number from 500 to 599: "503" can be retried, while "404" or a
    // transport error's words cannot.
    return error == std::errc() && end == errorCode.data() + errorCode.size() && status >= 500 &&
           status <= 599;
}

Owned<DownloadRequest> DownloadManager::BuildRequest(std::string url, std::filesystem::path destPath,
                                                     std::string md5Hash) {
    return MakeOwned<DownloadRequest>(std::move(url), std::move(destPath), std::move(md5Hash),
                                      Ref<DownloadManager>(this));
}

// A new id replaces the one held for the same address and destination. An empty id stores nothing;
// if the key is known, the download it points to is dropped.
void DownloadManager::StoreDownloadId(std::string_view url, const std::filesystem::path& dest,
                                      std::string_view id) {
    std::string key = GetUrlKey(url, dest);
    auto held = downloadID.find(key);
    if (held == downloadID.end()) {
        if (!id.empty()) downloadID.emplace(std::move(key), std::string(id));
        return;
    }
    if (!id.empty()) {
        held->second = std::string(id);
        return;
    }
    auto download = downloadDict.find(held->second);
    if (download != downloadDict.end()) Drop(download);
}

std::string DownloadManager::GetUrlKey(std::string_view url, const std::filesystem::path& dest) {
    // The destination is part of the key, so one address fetched to two places keeps two ids.
    return fmt::format("downloadID{}{}", url, dest.string());
}

std::optional<std::string> DownloadManager::GetDownloadID(std::string_view url,
                                                          const std::filesystem::path& dest) const {
    auto found = downloadID.find(GetUrlKey(url, dest));
    if (found == downloadID.end()) return std::nullopt;
    return found->second;
}

// The path is known from the start of a download, so having one does not mean that the file is
// there yet.
std::optional<std::filesystem::path> DownloadManager::CachePath(std::string_view id) const {
    auto found = downloadDict.find(id);
    if (found == downloadDict.end() || !found->second.handler->Valid()) return std::nullopt;
    return found->second.handler->CachePath();
}

}  // namespace Quenvar::Music
