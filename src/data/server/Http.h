#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/records/YoutubeSongData.h"
#include "data/server/HttpCommand.h"
#include "data/server/YoutubeServerSelected.h"
#include "engine/net/Promise.h"

/// The client of the game's own two servers: the web-app host (`useFirebaseDb` true, the setting
/// WEB_APP_URL), which serves the video-song catalogue and counts levels made and played, and the content
/// server (false, the setting API_URL), which takes uploaded levels. Requests are JSON over HTTP with a
/// time-out and no authentication; every call returns at once with a promise that settles on the main
/// thread, within a later poll of the engine's web requests. An unset address fails at once and sends
/// nothing. Main thread only.
///
/// POST and PUT commands wait in `NotDoneCommands` until they succeed, so that they can be sent again.
namespace Quenvar::Music::Http {

/// The time-out of every request.
inline constexpr std::chrono::milliseconds TimeOut{30'000};
/// The largest reply that is read: a catalogue of many thousand songs fits well within it.
inline constexpr std::uint64_t MaxReplyBytes = 16ull << 20;

/// The server's base address, "/", then `url`; empty when that base is not set.
std::string Address(std::string_view url, bool useFirebaseDb);

/// The POST and PUT commands sent and not yet successful, oldest first.
std::vector<HttpCommand>& NotDoneCommands();

/// Shortens (or restores) the time-out, so that a test need not wait for the real one.
void SetTimeOut(std::chrono::milliseconds timeOut);

/// Reads a successful reply's text as a `T`: as it is for text, else as JSON. Throws when the text is not
/// JSON of that shape. Defined for the types below.
template <class T>
T DecodeReply(const std::string& text);
template <>
std::string DecodeReply<std::string>(const std::string& text);
/// The catalogue: an array of objects whose members bear the song records' field names.
template <>
std::vector<Data::YoutubeSongData> DecodeReply<std::vector<Data::YoutubeSongData>>(const std::string& text);
/// The catalogue's configuration: an object of four arrays of video ids.
template <>
Data::YoutubeServerSelected DecodeReply<Data::YoutubeServerSelected>(const std::string& text);

/// A record that can be sent as a body.
template <class B>
concept JsonBody = requires(const B& body) {
    { body.ToJson() } -> std::convertible_to<std::string>;
};

namespace Detail {
/// Turns a reply's text into the call that settles the caller's promise; throws when the text is unfit.
using Decode = std::function<std::function<void()>(const std::string& text)>;
using Fail = std::function<void(PromiseError)>;
/// Sends `command`. On success the text is decoded, the command leaves `NotDoneCommands` and the
/// promise is settled; a decoding error rejects instead and is not logged. Other failures are rejected
/// as `CreateException` makes them, and for GET and PUT are logged by `LogError`.
void Send(HttpCommand command, Decode decode, Fail fail);

template <class T>
Promise<T> Request(HttpCommand command) {
    Promise<T> promise;
    Send(
        std::move(command),
        [promise](const std::string& text) mutable -> std::function<void()> {
            if constexpr (std::is_void_v<T>) {
                return [promise]() mutable { promise.Resolve(); };
            } else {
                return
                    [promise, value = DecodeReply<T>(text)]() mutable { promise.Resolve(std::move(value)); };
            }
        },
        [promise](PromiseError error) mutable { promise.Reject(std::move(error)); });
    return promise;
}
}  // namespace Detail

/// GET base + "/" + `url`.
template <class T = std::string>
Promise<T> Get(std::string_view url, bool useFirebaseDb) {
    return Detail::Request<T>(
        HttpCommand(HttpCommandType::Get, std::string(url), std::nullopt, useFirebaseDb));
}

/// POST base + "/" + `url` with `jsonBody` (the JSON text), or with no body when it is absent.
template <class T = std::string>
Promise<T> Post(std::string_view url, std::optional<std::string> jsonBody, bool bFirebase) {
    return Detail::Request<T>(
        HttpCommand(HttpCommandType::Post, std::string(url), std::move(jsonBody), bFirebase));
}
/// POST with `body` encoded as JSON, its absent members left out.
template <class T = std::string, JsonBody B>
Promise<T> Post(std::string_view url, const B& body, bool bFirebase) {
    return Post<T>(url, std::optional<std::string>(body.ToJson()), bFirebase);
}
/// A POST to the web-app host, resolved with the reply text.
Promise<std::string> Post(std::string_view url, std::optional<std::string> jsonBody = std::nullopt);

/// PUT base + "/" + `url`; an absent body is sent as the JSON text null. Resolves with no value.
Promise<void> Put(std::string_view url, std::optional<std::string> jsonBody, bool useFirebaseDb);
template <JsonBody B>
Promise<void> Put(std::string_view url, const B& body, bool useFirebaseDb) {
    return Put(url, std::optional<std::string>(body.ToJson()), useFirebaseDb);
}
/// Sends nothing, and its promise never settles. Kept for callers of the older form; nothing calls it.
Promise<void> Put(std::string_view url, std::string_view jsonData);

/// Sends every waiting command again, to the web-app host whatever base it first had; each replay takes
/// its command's place in the list, and leaves it on success. Resolves at once when nothing waits, else
/// once the list has emptied; rejects at the first replay that fails.
Promise<void> ExecuteNotDoneCommands();

/// Resolves `done` when no command waits any more.
void CheckComplete(Promise<void> done);

/// The error that a failed request is rejected with: the reply's text when it has one, else what went
/// wrong; its code is the reply's status, 0 when none came.
PromiseError CreateException(int status, const std::string& body, const std::string& failure);

/// Writes a failed request to the error log: "Http error: " and why, then "Command: " and the command.
void LogError(const HttpCommand& command, std::string_view why);

}  // namespace Quenvar::Music::Http
