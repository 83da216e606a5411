#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/io/Files.h"

namespace Quenvar {
namespace {

constexpr const char* AllowedSchemes = "http,https";
constexpr long MaxRedirects = 10;
constexpr const char* UserAgent = "QuenvarMusic/1.0";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// Bytes that would let a caller's text end a header line or the request line, and start another.
bool HasLineBreakOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

/// `url` fit for one line of the log, whatever a caller put in it, and without the value of a "key" query
/// member: services that take a key in the address must not find it in the log.
std::string Printable(std::string_view url) {
    std::string line(url);
    for (char& c : line)
        if (HasLineBreakOrControl({&c, 1})) c = '?';
    for (std::size_t at = line.find("key="); at != line.npos; at = line.find("key=", at)) {
        bool member = at > 0 && (line[at - 1] == '?' || line[at - 1] == '&');
        at += 4;
        if (!member) continue;
        std::size_t end = std::min(line.find_first_of("&#", at), line.size());
        line.replace(at, end - at, "***");
    }
    return line;
}

/// Why `request` cannot be sent at all, if it cannot.
std::optional<HttpReply> Unsendable(const HttpRequest& request) {
    auto refuse = [](HttpError error, std::string text) {
        HttpReply reply;
        reply.error = error;
        reply.errorText = std::move(text);
        return reply;
    };
    if (request.url.empty()) return refuse(HttpError::NoAddress, "no address: its setting is not set");
    if (!StartsWithIgnoringCase(request.url, "http://") && !StartsWithIgnoringCase(request.url, "https://"))
        return refuse(HttpError::Refused, "only http and https addresses are fetched");
    if (HasLineBreakOrControl(request.url) || request.url.find(' ') != std::string::npos)
        return refuse(HttpError::Refused, "the address holds blanks or control characters");
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrControl(name) ||
            HasLineBreakOrControl(value))
            return refuse(HttpError::Refused, "a header holds a line break or another control character");
    }
    return std::nullopt;
}

/// A file that a download is written into, beside its target, until it is complete.
struct PartFile {
    std::filesystem::path path;
    int fd = -1;

    bool Open(const std::filesystem::path& target) {
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        // Hidden, so that one left behind by a crash is passed over by whatever lists the folder.
        std::string pattern =
            (target.parent_path() / ("." + target.filename().string() + ".part-XXXXXX")).string();
        fd = mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return false;
        path = pattern;
        // Like every other file that the game writes, not only its owner's to read.
        fchmod(fd, 0644);
        return true;
    }

    bool Write(const char* data, std::size_t size) {
        while (size > 0) {
            ssize_t written = write(fd, data, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            size -= std::size_t(written);
        }
        return true;
    }

    /// Syncs the file and puts it in `target`'s place.
    bool Finish(const std::filesystem::path& target) {
        bool synced = fsync(fd) == 0;
        close(std::exchange(fd, -1));
        if (!synced || rename(path.c_str(), target.c_str()) != 0) return false;
        path.clear();
        int folder = open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
        return true;
    }

    ~PartFile() {
        if (fd >= 0) close(fd);
        if (!path.empty()) unlink(path.c_str());
    }
};

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct Http::Transfer {
    Id id = 0;
    HttpRequest request;
    Owner owner;
    OnReply onReply;
    OnProgress onProgress;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::string body;
    std::uint64_t received = 0;
    std::uint64_t reported = 0;
    std::optional<PartFile> part;
    bool tooLarge = false;
    bool fileFailed = false;
    /// When it was sent, or when its last byte came: the request's stall bound counts from here.
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();

    /// Set once the outcome is known: at once for a request that could not be sent, else when curl is done.
    std::optional<HttpReply> reply;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    bool SavesToFile() const {
        if (request.saveTo.empty()) return false;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        // Returning fewer bytes than were given stops the transfer.
        if (bytes > transfer.request.maxBytes - transfer.received) {
            transfer.tooLarge = true;
            return 0;
        }
        if (transfer.SavesToFile()) {
            if (!transfer.part) {
                transfer.part.emplace();
                if (!transfer.part->Open(transfer.request.saveTo)) {
                    transfer.fileFailed = true;
                    return 0;
                }
            }
            if (!transfer.part->Write(data, bytes)) {
                transfer.fileFailed = true;
                return 0;
            }
        } else {
            transfer.body.append(data, bytes);
        }
        transfer.received += bytes;
        transfer.lastByte = std::chrono::steady_clock::now();
        return bytes;
    }

    /// Prepares the curl handle; false when curl refuses an option, which leaves `reply` set.
    bool Prepare() {
        easy = curl_easy_init();
        if (!easy) return Fail(HttpError::Network, "cannot make a request");
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // A body is sent at once, without first asking whether the server wants it.
        headers = curl_slist_append(headers, "Expect:");

        bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedSchemes) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedSchemes) == CURLE_OK;
        if (!ok) return Fail(HttpError::Refused, "the address is refused: " + request.url);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
        // Refuses at once a reply that announces too large a body; `OnData` counts what actually comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.method != HttpMethod::Get) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        }
        return true;
    }

    bool Fail(HttpError error, std::string text) {
        reply.emplace();
        reply->error = error;
        reply->errorText = std::move(text);
        return false;
    }

    /// Turns curl's result into the reply, and puts a downloaded file in place.
    void Complete(CURLcode result) {
        reply.emplace();
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->status = int(status);
        if (result != CURLE_OK) {
            reply->errorText = *errorBuffer ? errorBuffer : curl_easy_strerror(result);
            reply->error = tooLarge || result == CURLE_FILESIZE_EXCEEDED ? HttpError::TooLarge
                           : fileFailed                                  ? HttpError::File
                           : result == CURLE_OPERATION_TIMEDOUT          ? HttpError::Timeout
                           : result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT
                               ? HttpError::Refused
                               : HttpError::Network;
            if (tooLarge)
                reply->errorText = fmt::format("the reply is larger than {} bytes", request.maxBytes);
            if (fileFailed) reply->errorText = fmt::format("cannot write {}", request.saveTo.string());
            return;
        }
        if (reply->Ok() && !request.saveTo.empty()) {
            // A reply with no body never opened its file.
            bool placed = part ? part->Finish(request.saveTo) : Files::ReplaceWhole(request.saveTo, {});
            if (!placed) {
                reply->error = HttpError::File;
                reply->errorText =
                    fmt::format("cannot write {} ({})", request.saveTo.string(), std::strerror(errno));
            }
        }
        reply->body = std::move(body);
    }
};

struct Http::Impl {
    CURLM* multi = nullptr;
    Id lastId = 0;
    std::map<Id, std::unique_ptr<Transfer>> transfers;
    /// Transfers cancelled while their callback may be running; freed at the end of a poll.
    std::vector<std::unique_ptr<Transfer>> stopped;
    bool polling = false;

    enum class Event { Progress, Reply };
    /// Kept between polls so that a busy frame does not allocate for it.
    std::vector<std::pair<Id, Event>> events;

    Impl() {
        InitialiseCurlOnce();
        multi = curl_multi_init();
    }

    ~Impl() {
        for (auto& [id, transfer] : transfers) Detach(*transfer);
        transfers.clear();
        stopped.clear();
        curl_multi_cleanup(multi);
    }

    void Detach(Transfer& transfer) {
        if (transfer.easy && !transfer.reply) curl_multi_remove_handle(multi, transfer.easy);
    }

    void Stop(Id id) {
        auto found = transfers.find(id);
        if (found == transfers.end()) return;
        Detach(*found->second);
        // Its part file goes with it.
        found->second->part.reset();
        stopped.push_back(std::move(found->second));
        transfers.erase(found);
    }

    void Advance() {
        // Requests whose owner is gone are stopped before curl spends more on them.
        for (auto at = transfers.begin(); at != transfers.end();) {
            Id id = at->first;
            ++at;
            if (!transfers.at(id)->owner.IsAlive()) Stop(id);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            transfer->Complete(result);
        }
        // A transfer that has gone quiet for its stall bound ends, however long it has run in all.
        auto now = std::chrono::steady_clock::now();
        for (auto& [id, transfer] : transfers) {
            auto stall = transfer->request.stallTimeout;
            if (transfer->reply || stall.count() <= 0 || now - transfer->lastByte < stall) continue;
            curl_multi_remove_handle(multi, transfer->easy);
            transfer->part.reset();
            transfer->Fail(HttpError::Timeout,
                           fmt::format("no byte came for {} ms", std::int64_t(stall.count())));
        }
    }

    void Deliver() {
        events.clear();
        for (auto& [id, transfer] : transfers) {
            if (transfer->onProgress && transfer->received != transfer->reported)
                events.push_back({id, Event::Progress});
            if (transfer->reply) events.push_back({id, Event::Reply});
        }
        for (auto [id, event] : events) {
            auto found = transfers.find(id);
            // An earlier callback of this poll may have cancelled it.
            if (found == transfers.end()) continue;
            Transfer& transfer = *found->second;
            if (!transfer.owner.IsAlive()) {
                Stop(id);
                continue;
            }
            if (event == Event::Progress) {
                transfer.reported = transfer.received;
                HttpProgress progress{transfer.received, -1};
                curl_off_t total = -1;
                if (transfer.easy &&
                    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK)
                    progress.total = total;
                Contain("web request progress", [&] { transfer.onProgress(progress); });
            } else {
                std::unique_ptr<Transfer> done = std::move(found->second);
                transfers.erase(found);
                // An unset address is the usual state of an optional service, not news.
                if (done->reply->error != HttpError::None && done->reply->error != HttpError::NoAddress)
                    Log::Info("web request to {} failed: {}", Printable(done->request.url),
                              done->reply->errorText);
                Contain("web request", [&] { done->onReply(std::move(*done->reply)); });
            }
        }
    }
};

Http::Http() : impl(std::make_unique<Impl>()) {}
Http::~Http() = default;

Http& Http::Current() {
    return Shared<Http>();
}

Http::Id Http::Send(HttpRequest request, Owner owner, OnReply onReply, OnProgress onProgress) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++impl->lastId;
    transfer->request = std::move(request);
    transfer->owner = owner;
    transfer->onReply = std::move(onReply);
    transfer->onProgress = std::move(onProgress);
    transfer->reply = Unsendable(transfer->request);
    if (!transfer->reply && transfer->Prepare()) {
        CURLMcode added = curl_multi_add_handle(impl->multi, transfer->easy);
        if (added != CURLM_OK) transfer->Fail(HttpError::Network, curl_multi_strerror(added));
    }
    Id id = transfer->id;
    impl->transfers.emplace(id, std::move(transfer));
    return id;
}

void Http::Cancel(Id id) {
    impl->Stop(id);
}

void Http::Poll() {
    // A callback that polls again would deliver inside a delivery.
    if (impl->transfers.empty() || impl->polling) return;
    impl->polling = true;
    impl->Advance();
    impl->Deliver();
    impl->stopped.clear();
    impl->polling = false;
}

std::size_t Http::Pending() const {
    return impl->transfers.size();
}

Promise<HttpReply> Http::Fetch(HttpRequest request) {
    Promise<HttpReply> promise;
    Send(std::move(request), Owner::Forever(), [promise](HttpReply reply) mutable {
        if (reply.Ok()) return promise.Resolve(std::move(reply));
        std::string message = !reply.body.empty() ? std::move(reply.body)
                              : !reply.errorText.empty()
                                  ? reply.errorText
                                  : fmt::format("the server answered {}", reply.status);
        promise.Reject({std::move(message), reply.status});
    });
    return promise;
}

}  // namespace Quenvar
