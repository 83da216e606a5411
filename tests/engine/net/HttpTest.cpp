/*
 * Drives the HTTP client against a real web server on the loopback address, which runs on its own
 * thread. Send only starts a request; callbacks arrive from Poll, so the tests poll in a loop as
 * frames would. The server counts requests and can hold replies back, which lets tests show that
 * nothing was sent or that a request was under way when it was dropped. Downloads are checked by
 * what they leave on disk, and promises by which of their two branches runs.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An owner whose lifetime a test controls: once it is destroyed, callbacks sent on its behalf must
// no longer run.
struct View : Tracked {};

/// A web server on the loopback address, for as long as the test runs.
class Server {
public:
    // A multiple of 1000, so the chunked reply below can be written in whole pieces without
    // running past the end.
    static constexpr std::size_t BigSize = 10'000;

    // Returns only when the server is accepting requests, so a test can send at once.
    Server() {
        // Runs ahead of the routing, so requests for unknown paths are counted too. Returning
        // Unhandled lets the normal handlers answer.
        server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("hello", "text/plain");
        });
        // Sends back what arrived in one line, such as "PUT|levels|null", so one comparison covers
        // method, header and body.
        auto echo = [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(
                request.method + "|" + request.get_header_value("X-Quenvar") + "|" + request.body,
                "text/plain");
        };
        server.Post("/echo", echo);
        server.Put("/echo", echo);
        server.Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("no such song", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(Big(), "application/octet-stream");
        });
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& reply) {
            // A chunked reply carries no Content-Length, so the client can learn that it is too
            // big only by counting what arrives.
            reply.set_chunked_content_provider("application/octet-stream",
                                               [](std::size_t, httplib::DataSink& sink) {
                                                   std::string bytes = Big();
                                                   for (std::size_t at = 0; at < bytes.size(); at += 1000)
                                                       sink.write(bytes.data() + at, 1000);
                                                   sink.done();
                                                   return true;
                                               });
        });
        server.Get("/to-hello",
                   [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/hello"); });
        // Points at this same port. The port is read when a request comes, because it is not yet
        // known while the handlers are being set up.
        server.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect(fmt::format("ftp://127.0.0.1:{}/hello", port));
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            std::unique_lock lock(mutex);
            // The flag makes a release that came before this wait count as well, and the 5 seconds
            // bound the wait if no release comes.
            released.wait_for(lock, 5s, [this] { return isReleased; });
            reply.set_content("late", "text/plain");
        });
        // Binding first fixes the port before the thread starts, so Url() is right as soon as the
        // constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    // Slow handlers must be let go first: the server's thread ends only when its handlers have, so
    // the join could otherwise take up to 5 seconds.
    ~Server() {
        Release();
        server.stop();
        thread.join();
    }

    /// Lets every slow reply go.
    void Release() {
        // Set under the lock, so the change cannot fall between a waiter's check of the flag and
        // its going to sleep, which would lose the wake-up.
        std::lock_guard lock(mutex);
        isReleased = true;
        released.notify_all();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    static std::string Big() {
        std::string bytes(BigSize, '\0');
        // The period of 251 does not divide the chunk size: byte 1000 is 247, not 0. A chunk lost,
        // repeated or swapped therefore changes the content.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i % 251);
        return bytes;
    }

    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> hits = 0;

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
};

class HttpTest : public testing::Test {
protected:
    // Declared before the client, so it is destroyed after it and is still there while the client
    // shuts down.
    Server server;
    Http http;
    // The longest single Poll, without the sleeps between polls: what a frame would have been held
    // up.
    Clock::duration longestPoll{};

    /// Polls as a frame loop would until `done`, or for at most `limit`.
    template <class Done>
    void PollUntil(Done done, Clock::duration limit = 5s) {
        // `done` is asked before each poll, so nothing is polled once it holds. Running out of
        // time is not an error here, and callers check the outcome themselves.
        for (auto end = Clock::now() + limit; !done() && Clock::now() < end;) {
            auto start = Clock::now();
            http.Poll();
            longestPoll = std::max(longestPoll, Clock::now() - start);
            std::this_thread::sleep_for(1ms);
        }
    }

    /// The reply to `request`, polled for.
    HttpReply Fetch(HttpRequest request) {
        std::optional<HttpReply> reply;
        http.Send(std::move(request), Owner::Forever(), [&](HttpReply got) { reply = std::move(got); });
        PollUntil([&] { return reply.has_value(); });
        // Ends the test with a message instead of reading an empty optional.
        if (!reply) throw std::runtime_error("no reply came");
        return *reply;
    }

    HttpReply Get(std::string_view path, std::uint64_t maxBytes = HttpRequest::DefaultMaxBytes) {
        return Fetch({.url = server.Url(path), .maxBytes = maxBytes});
    }
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndReadsTheReply) {
    // The explicit length of 5 keeps the zero byte at the front of the tail. A body handled as a C
    // string would stop at its first zero, which is the very first byte of Big().
    std::string binary = Server::Big() + std::string("\0tail", 5);
    struct Case {
        HttpMethod method;
        std::string path;
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {HttpMethod::Get, "/hello", "", "hello"},
        {HttpMethod::Post, "/echo", R"({"n":"abc","d":1200})", R"(POST|levels|{"n":"abc","d":1200})"},
        {HttpMethod::Post, "/echo", binary, "POST|levels|" + binary},
        {HttpMethod::Put, "/echo", "null", "PUT|levels|null"},
    };
    for (const Case& test : cases) {
        HttpReply reply = Fetch({.method = test.method,
                                 .url = server.Url(test.path),
                                 .headers = {{"X-Quenvar", "levels"}, {"Content-Type", "application/json"}},
                                 .body = test.body});
        EXPECT_TRUE(reply.Ok()) << test.path << ": " << reply.errorText;
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, test.expected) << test.path;
    }

    HttpReply missing = Get("/missing");
    EXPECT_FALSE(missing.Ok());
    // An answer with status 404 is still a complete exchange: no transport error, the body kept,
    // and only Ok() false.
    EXPECT_EQ(missing.error, HttpError::None);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such song");
}

TEST_F(HttpTest, FollowsRedirectsOnlyToHttp) {
    HttpReply followed = Get("/to-hello");
    EXPECT_TRUE(followed.Ok());
    EXPECT_EQ(followed.body, "hello");

    // Followed, it would wait for a greeting that the web server never sends.
    HttpReply refused = Fetch({.url = server.Url("/to-ftp"), .timeout = 2s});
    EXPECT_FALSE(refused.Ok());
    // A redirect that was followed and got no greeting would end as a timeout, so this exact error
    // shows that it was turned down.
    EXPECT_EQ(refused.error, HttpError::Refused);
    EXPECT_EQ(refused.body, "");
}

TEST_F(HttpTest, AReplyPastItsBoundFailsWhetherOrNotItAnnouncesItsSize) {
    for (std::string path : {"/big", "/big-chunked"}) {
        // The bound is inclusive: with 10,000 bytes to come, a limit of 9,999 fails and one of
        // 10,000 passes.
        HttpReply tooLarge = Get(path, Server::BigSize - 1);
        EXPECT_EQ(tooLarge.error, HttpError::TooLarge) << path;
        EXPECT_FALSE(tooLarge.Ok()) << path;

        HttpReply exact = Get(path, Server::BigSize);
        EXPECT_TRUE(exact.Ok()) << path << ": " << exact.errorText;
        EXPECT_EQ(exact.body, Server::Big()) << path;
    }
}

TEST_F(HttpTest, ASlowReplyTimesOutWithoutHoldingUpTheFrame) {
    auto start = Clock::now();
    // The server would hold this reply for 5 seconds, so an end within 2 shows that the client's
    // own limit of 200 ms cut it off.
    HttpReply reply = Fetch({.url = server.Url("/slow"), .timeout = 200ms});
    EXPECT_EQ(reply.error, HttpError::Timeout);
    EXPECT_FALSE(reply.Ok());
    EXPECT_LT(Clock::now() - start, 2s);
    // Poll must not wait on the network, however slow the reply is.
    EXPECT_LT(longestPoll, 50ms);
}

TEST_F(HttpTest, ARequestThatCannotBeSentFailsOnTheNextPollAndSendsNothing) {
    struct Case {
        HttpRequest request;
        HttpError error;
    };
    // A line break in an address or a header value would start another header line in the request,
    // so such requests are refused before anything is sent. The first address has nothing to send
    // to and gets an error of its own.
    const Case cases[] = {
        {{.url = ""}, HttpError::NoAddress},
        {{.url = fmt::format("ftp://{}", server.Url("/hello").substr(7))}, HttpError::Refused},
        {{.url = "file:///etc/hostname"}, HttpError::Refused},
        {{.url = server.Url("/hello\r\nX-Injected: 1")}, HttpError::Refused},
        {{.url = server.Url("/hello"), .headers = {{"X-Quenvar", "a\r\nX-Injected: 1"}}}, HttpError::Refused},
    };
    for (const Case& test : cases) {
        std::optional<HttpReply> reply;
        http.Send(test.request, Owner::Forever(), [&](HttpReply got) { reply = std::move(got); });
        // A callback from inside Send would run before the caller has the request's id or has
        // finished its own setup, so even an instant failure waits for Poll.
        EXPECT_FALSE(reply) << test.request.url << ": called back inside Send";
        http.Poll();
        ASSERT_TRUE(reply) << test.request.url << ": no reply on the next poll";
        EXPECT_EQ(reply->error, test.error) << test.request.url;
        EXPECT_EQ(reply->status, 0);
        EXPECT_FALSE(reply->errorText.empty());
    }
    EXPECT_EQ(http.Pending(), 0u);
    // The condition never holds, so this polls for the full 100 ms and gives a request sent by
    // mistake time to reach the server's counter.
    PollUntil([] { return false; }, 100ms);
    EXPECT_EQ(server.hits, 0);
}

TEST_F(HttpTest, ACancelledRequestOrOneWhoseOwnerIsGoneNeverCallsBack) {
    auto view = std::make_unique<View>();
    int calls = 0;
    // Takes any arguments, so the same counter serves as the reply and the progress callback and
    // catches a late call of either.
    auto count = [&](auto&&...) { ++calls; };
    Http::Id cancelled = http.Send({.url = server.Url("/slow")}, Owner::Forever(), count, count);
    http.Send({.url = server.Url("/slow")}, view.get(), count, count);
    // Both requests must have reached the server first; otherwise the test would cover only
    // requests dropped before they started.
    PollUntil([&] { return server.hits == 2; });
    ASSERT_EQ(server.hits, 2);

    http.Cancel(cancelled);
    view.reset();
    // Released only after the cancel and the owner's end, so the replies come when nobody may hear
    // them any more.
    server.Release();
    PollUntil([] { return false; }, 300ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.Pending(), 0u);
    // Cancelling an id whose request is already gone must do nothing.
    http.Cancel(cancelled);
}

TEST_F(HttpTest, AThrowingCallbackIsContainedAndTheOthersStillRun) {
    std::vector<std::string> faults;
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) faults.emplace_back(line);
    });
    std::string heard;
    http.Send({.url = server.Url("/hello")}, Owner::Forever(),
              [](HttpReply) { throw std::runtime_error("bad row"); });
    http.Send({.url = server.Url("/hello")}, Owner::Forever(), [&](HttpReply reply) { heard = reply.body; });
    // Waits for the count of pending requests, since the throwing callback leaves no other sign
    // that it has run.
    PollUntil([&] { return http.Pending() == 0; });
    // Restored before the assertions: a failing ASSERT leaves the test at once, and the sink
    // refers to `faults`, which would then be gone.
    Log::SetSink(std::move(previous));

    EXPECT_EQ(heard, "hello");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("bad row"), std::string::npos);
}

TEST_F(HttpTest, ADownloadReplacesItsFileWholeAndOnlyOnSuccess) {
    TempDir folder;
    std::filesystem::path song = folder / "HttpAssets" / "levels" / "7";
    ASSERT_TRUE(Files::ReplaceWhole(song, "old"));
    // Counts everything in the song's folder, so a partial file left beside it is noticed as well.
    auto onlySongIsLeft = [&] {
        auto entries = std::distance(std::filesystem::directory_iterator(song.parent_path()), {});
        return entries == 1;
    };

    // Two ways to fail: by status, with a body well inside the limit, and by size on a chunked
    // reply, where the excess shows only after bytes have arrived. The old file must survive both.
    for (auto [path, maxBytes] :
         {std::pair{"/missing", Server::BigSize}, {"/big-chunked", Server::BigSize - 1}}) {
        HttpReply failed = Fetch({.url = server.Url(path), .maxBytes = maxBytes, .saveTo = song});
        EXPECT_FALSE(failed.Ok()) << path;
        EXPECT_EQ(Files::Read(song), "old") << path;
        EXPECT_TRUE(onlySongIsLeft()) << path;
    }
    // The text of an error reply comes back in the body even when a file was named, so the caller
    // can still report it.
    EXPECT_EQ(Fetch({.url = server.Url("/missing"), .saveTo = song}).body, "no such song");

    std::vector<HttpProgress> progress;
    std::optional<HttpReply> reply;
    http.Send(
        {.url = server.Url("/big"), .saveTo = song}, Owner::Forever(),
        [&](HttpReply got) { reply = std::move(got); },
        [&](const HttpProgress& step) { progress.push_back(step); });
    PollUntil([&] { return reply.has_value(); });
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok()) << reply->errorText;
    // On success the bytes go to the file and the body stays empty.
    EXPECT_EQ(reply->body, "");
    EXPECT_EQ(Files::Read(song), Server::Big());
    EXPECT_TRUE(onlySongIsLeft());
    ASSERT_FALSE(progress.empty());
    // The last progress report covers the whole reply: 10,000 received out of the 10,000 that the
    // server announced.
    EXPECT_EQ(progress.back().received, Server::BigSize);
    EXPECT_EQ(progress.back().total, std::int64_t(Server::BigSize));
}

TEST_F(HttpTest, AFetchedPromiseResolvesWithTheReplyOrRejectsWithWhy) {
    std::vector<std::string> heard;
    auto listen = [&](Promise<HttpReply> promise) {
        // The Catch sits behind the Then, so a rejection passes over the first callback and lands
        // in the second. Each promise thus adds one line.
        promise
            .Then(Owner::Forever(),
                  [&](const HttpReply& reply) { heard.push_back("resolved " + reply.body); })
            .Catch(Owner::Forever(), [&](const PromiseError& error) {
                heard.push_back(fmt::format("rejected {} {}", error.code, error.message));
            });
    };
    listen(http.Fetch({.url = server.Url("/hello")}));
    listen(http.Fetch({.url = server.Url("/missing")}));
    listen(http.Fetch({.url = ""}));
    PollUntil([&] { return heard.size() == 3; });

    ASSERT_EQ(heard.size(), 3u);
    // The replies may arrive in any order, so the lines are sorted before they are compared.
    std::sort(heard.begin(), heard.end());
    // The code is the HTTP status, or 0 where no server answered; for a 404 the message is the
    // reply's body.
    EXPECT_EQ(heard[0], "rejected 0 no address: its setting is not set");
    EXPECT_EQ(heard[1], "rejected 404 no such song");
    EXPECT_EQ(heard[2], "resolved hello");
}

}  // namespace
}  // namespace Quenvar
