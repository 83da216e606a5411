/*
 * Sends the game's commands to its servers and remembers those that change something until they
 * succeed. `Detail::Send` puts each Post or Put on a shared list before it goes out, and takes it
 * off once a good reply has been decoded; Gets are not listed. Whatever fails stays there, and
 * `ExecuteNotDoneCommands` sends it again, its promise resolving when a replay succeeds and finds
 * the list empty. The list and the timeout live in one shared state.
 */
#include "data/server/Http.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"
#include "engine/net/Http.h"

namespace Quenvar::Music::Http {
namespace {

/// What the client keeps for the whole run.
struct ClientState {
    // Commands are matched by serial alone, never by address or body.
    std::vector<HttpCommand> notDone;
    std::chrono::milliseconds timeOut = TimeOut;
};

ClientState& State() {
    return Shared<ClientState>();
}

bool Waits(std::uint64_t serial) {
    auto& list = State().notDone;
    return std::any_of(list.begin(), list.end(), [&](const HttpCommand& c) { return c.Serial() == serial; });
}

void Forget(std::uint64_t serial) {
    auto& list = State().notDone;
    std::erase_if(list, [&](const HttpCommand& c) { return c.Serial() == serial; });
}

HttpMethod MethodOf(HttpCommandType type) {
    switch (type) {
        case HttpCommandType::Get: return HttpMethod::Get;
        case HttpCommandType::Post: return HttpMethod::Post;
        case HttpCommandType::Put: return HttpMethod::Put;
    }
    return HttpMethod::Get;
}

}  // namespace

std::string Address(std::string_view url, bool useFirebaseDb) {
    return Settings::Current().Address(useFirebaseDb ? "WEB_APP_URL" : "API_URL", url);
}

std::vector<HttpCommand>& NotDoneCommands() {
    // This is the live list, not a copy: sending a command or receiving its reply may add or erase
    // entries, which invalidates references into it.
    return State().notDone;
}

void SetTimeOut(std::chrono::milliseconds timeOut) {
    // The value is copied into each request as it is sent, so requests already under way keep the
    // old one.
    State().timeOut = timeOut;
}

PromiseError CreateException(int status, const std::string& body, const std::string& failure) {
    // The server's own words come first, then the transport's error text, then the status: 503
    // with neither gives "the server answered 503".
    if (!body.empty()) return {body, status};
    return {failure.empty() ? fmt::format("the server answered {}", status) : failure, status};
}

void LogError(const HttpCommand& command, std::string_view why) {
    Log::Error("Http error: {}", why);
    Log::Error("Command: {}", command.ToString());
}

void Detail::Send(HttpCommand command, Decode decode, Fail fail) {
    HttpCommandType type = command.Type();
    // Listed before sending, so that a command whose reply never comes is still there to replay. A
    // replay is already on the list under its serial and is not added twice.
    if (type != HttpCommandType::Get && !Waits(command.Serial())) State().notDone.push_back(command);

    HttpRequest request{.method = MethodOf(type),
                        .url = Address(command.Url(), command.UseFirebaseDb()),
                        .timeout = State().timeOut,
                        .maxBytes = MaxReplyBytes};
    // A Put without a body sends the JSON value null, while a Post without one sends nothing and
    // so gets no content type below.
    if (type == HttpCommandType::Put)
        request.body = command.Body().value_or("null");
    else if (command.Body())
        request.body = *command.Body();
    if (type != HttpCommandType::Get && !request.body.empty())
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");

    ::Quenvar::Http::Current().Send(
        std::move(request), Owner::Forever(),
        [command = std::move(command), decode = std::move(decode), fail = std::move(fail)](HttpReply reply) {
            if (reply.Ok()) {
                std::function<void()> settle;
                // Only the decoding is guarded. It hands back the callbacks as `settle` without
                // running them, so an exception thrown by a callback is not reported as a bad
                // reply.
                try {
                    settle = decode(reply.body);
                } catch (const std::exception& error) {
                    // The command stays on the list here, even though the server answered with
                    // success.
                    fail({error.what(), reply.status});
                    return;
                }
                // Left before the callbacks run, so that they see the list as it now is.
                Forget(command.Serial());
                settle();
                return;
            }
            bool noReply = reply.error != HttpError::None;
            // An address that is not set sends nothing: that is how the game runs with no server, not a
            // failure of one.
            if (command.Type() != HttpCommandType::Post && reply.error != HttpError::NoAddress) {
                // A failed Post is not logged; its caller hears of it through `fail`. For the
                // others, a 404 with an empty body is logged as "HTTP 404".
                std::string why = noReply               ? std::string("Network error")
                                  : !reply.body.empty() ? reply.body
                                                        : fmt::format("HTTP {}", reply.status);
                LogError(command, why);
            }
            fail(CreateException(reply.status, reply.body, reply.errorText));
        });
}

Promise<std::string> Post(std::string_view url, std::optional<std::string> jsonBody) {
    return Post<std::string>(url, std::move(jsonBody), true);
}

Promise<void> Put(std::string_view url, std::optional<std::string> jsonBody, bool useFirebaseDb) {
    return Detail::Request<void>(
        HttpCommand(HttpCommandType::Put, std::string(url), std::move(jsonBody), useFirebaseDb));
}

Promise<void> Put(std::string_view, std::string_view) {
    return {};
}

void CheckComplete(Promise<void> done) {
    // Runs after each successful replay. With three commands waiting, the first two successes find
    // two and then one left and do nothing; the third resolves the promise.
    if (NotDoneCommands().empty()) done.Resolve();
}

Promise<void> ExecuteNotDoneCommands() {
    Promise<void> done;
    auto& list = NotDoneCommands();
    if (list.empty()) {
        done.Resolve();
        return done;
    }
    // Replays go to the web-app host. Each takes the place of the command it replays, so that the list
    // does not grow by one entry per attempt.
    std::vector<HttpCommand> replays;
    for (HttpCommand& waiting : list) {
        waiting = HttpCommand(waiting.Type(), waiting.Url(), waiting.Body(), true);
        // Copied after the replacement, so that the copy carries the serial now on the list;
        // `Send` and `Forget` find the entry by it.
        replays.push_back(waiting);
    }
    // The loop walks the copies because sending and settling may change the list itself. The
    // replays do not wait for one another.
    for (HttpCommand& replay : replays) {
        auto settled = [done]() mutable { CheckComplete(done); };
        // One failure rejects the whole promise, but the other replays carry on, and the failed
        // command stays listed for the next call.
        auto failed = [done](const PromiseError& error) mutable { done.Reject(error); };
        if (replay.Type() == HttpCommandType::Put)
            Detail::Request<void>(std::move(replay))
                .Then(Owner::Forever(), settled)
                .Catch(Owner::Forever(), failed);
        else
            Detail::Request<std::string>(std::move(replay))
                .Then(Owner::Forever(), [settled](const std::string&) mutable { settled(); })
                .Catch(Owner::Forever(), failed);
    }
    return done;
}

}  // namespace Quenvar::Music::Http
