#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Promise.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

enum class HttpMethod { Get, Post, Put };

/// Why a request came back without a reply that it could use.
enum class HttpError {
    None,
    /// The address was empty, as an unset setting leaves it. Nothing was sent.
    NoAddress,
    /// The address, or one it redirected to, is not http or https; or the request is malformed (a header
    /// that holds a line break, say). Nothing was sent to the refused place.
    Refused,
    /// No connection, a broken one, a name that does not resolve, a certificate that does not verify.
    Network,
    /// The request outlasted its time-out, or went too long without a byte.
    Timeout,
    /// The reply's body grew past the request's bound.
    TooLarge,
    /// The body could not be written to its file.
    File,
};

struct HttpRequest {
    static constexpr std::chrono::milliseconds DefaultTimeout{30'000};
    static constexpr std::chrono::milliseconds DefaultStallTimeout{30'000};
    static constexpr std::uint64_t DefaultMaxBytes = 64ull << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Name and value pairs, sent as given after the engine's own.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent with `Post` and `Put`.
    std::string body;
    /// For the whole request, connection and redirects included; zero for none. Calls are bounded so; a
    /// download of a file sets none, so that a slow but steady connection can finish it.
    std::chrono::milliseconds timeout = DefaultTimeout;
    /// How long the request may wait for its connection, or for the next byte once it has one, before it
    /// times out; zero for no bound. This is what ends a download whose connection has gone quiet.
    std::chrono::milliseconds stallTimeout = DefaultStallTimeout;
    /// The most bytes of body that the reply may bring.
    std::uint64_t maxBytes = DefaultMaxBytes;
    /// When set, a successful reply's body goes to this file instead of memory. It arrives in a file beside
    /// it and replaces it whole once complete, so a failed or cancelled download leaves the old file as it
    /// was. A reply with an error status keeps its body in memory, where the caller can read why.
    std::filesystem::path saveTo;
};

struct HttpReply {
    HttpError error = HttpError::None;
    /// The status of the last reply (after redirects); 0 when none came.
    int status = 0;
    /// The reply's body, unless it went to the request's file.
    std::string body;
    /// What went wrong, in words for the log; empty when nothing did.
    std::string errorText;

    /// Whether a reply came and says success.
    bool Ok() const { return error == HttpError::None && status >= 200 && status < 300; }
};

struct HttpProgress {
    std::uint64_t received = 0;
    /// The size that the reply announced; -1 when it announced none.
    std::int64_t total = -1;
};

/// Web requests, driven from the main thread by one `Poll()` a frame, which never waits for the network.
/// Every callback runs inside `Poll()`, and is tied to an owner: once the owner is gone its request is
/// dropped and its callbacks never run. An exception from a callback is logged and the others still run.
///
/// Only http and https are spoken, redirects included; certificates are verified; every reply is bounded
/// in size and every request in time. A request that cannot be sent (an empty address, a refused scheme)
/// fails on the next `Poll()` without touching the network. Main thread only.
class Http {
public:
    using Id = std::uint64_t;
    using OnReply = std::function<void(HttpReply)>;
    using OnProgress = std::function<void(const HttpProgress&)>;

    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    /// Stops every request, dropping their callbacks.
    ~Http();

    /// The game's requests, polled by the engine once a frame.
    static Http& Current();

    /// Starts `request`. `onReply` gets the outcome, success or failure, exactly once, unless the request is
    /// cancelled or its owner goes first; `onProgress`, when given, hears of body bytes as they arrive.
    Id Send(HttpRequest request, Owner owner, OnReply onReply, OnProgress onProgress = {});

    /// Stops the request and drops its callbacks. An id that is done or unknown is ignored.
    void Cancel(Id id);

    /// Moves every request on as far as it can go without waiting, then delivers what happened.
    void Poll();

    /// Requests not yet delivered or dropped.
    std::size_t Pending() const;

    /// `request` as a promise, which resolves with a reply whose status says success, and is rejected
    /// otherwise: with the reply's body as the message when it has one, else a description, and the reply's
    /// status (0 when none came) as the code.
    Promise<HttpReply> Fetch(HttpRequest request);

private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Quenvar
