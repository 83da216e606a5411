#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Quenvar {

using namespace std::chrono_literals;

/// How the loopback server answers one path.
struct Answer {
    int status = 200;
    std::string body;
    /// Waits for `Release` before answering.
    bool hold = false;
    /// Answers this many requests with 503 first.
    int failFirst = 0;
    /// Sends the body in this many pieces, `pause` apart, without announcing its size.
    int pieces = 0;
    std::chrono::milliseconds pause{0};
    /// With pieces: sends them all, then waits for `Release` before ending the reply.
    bool holdAtEnd = false;
};

/// A request as the server saw it.
struct Seen {
    std::string method;
    /// The path as sent, still percent-encoded.
    std::string target;
    std::string body;
    std::string contentType;
};

/// A web server on the loopback address that answers from a table and records what it was sent.
class LoopbackServer {
public:
    LoopbackServer() {
        auto handle = [this](const httplib::Request& request, httplib::Response& reply) {
            Handle(request, reply);
        };
        server.Get(".*", handle);
        server.Post(".*", handle);
        server.Put(".*", handle);
        // One request a connection: the game's requests may outlive a test's server, and a kept
        // connection would hold up its stop.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        Release();
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path = {}) const {
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }

    void Set(std::string path, Answer answer) {
        std::lock_guard lock(mutex);
        answers[std::move(path)] = std::move(answer);
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        wake.notify_all();
    }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex);
        return seen;
    }
    std::size_t Hits() const { return Requests().size(); }
    /// Serves `bytes` at `path` with success.
    void Serve(std::string path, std::string bytes) { Set(std::move(path), {200, std::move(bytes)}); }
    /// The paths asked, as sent, still percent-encoded.
    std::vector<std::string> Asked() const {
        std::vector<std::string> targets;
        for (const Seen& request : Requests()) targets.push_back(request.target);
        return targets;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& reply) {
        std::unique_lock lock(mutex);
        seen.push_back(
            {request.method, request.target, request.body, request.get_header_value("Content-Type")});
        auto found = answers.find(request.path);
        if (found == answers.end()) {
            reply.status = 404;
            return;
        }
        Answer& answer = found->second;
        if (answer.hold) wake.wait_for(lock, 5s, [this] { return released; });
        if (answer.failFirst > 0) {
            --answer.failFirst;
            reply.status = 503;
            return;
        }
        reply.status = answer.status;
        if (answer.pieces == 0) {
            reply.set_content(answer.body, "application/json");
            return;
        }
        Answer copy = answer;
        reply.set_chunked_content_provider(
            "application/octet-stream", [this, copy](std::size_t, httplib::DataSink& sink) {
                std::size_t piece = (copy.body.size() + copy.pieces - 1) / copy.pieces;
                for (std::size_t at = 0; at < copy.body.size(); at += piece) {
                    sink.write(copy.body.data() + at, std::min(piece, copy.body.size() - at));
                    std::this_thread::sleep_for(copy.pause);
                }
                if (copy.holdAtEnd) {
                    std::unique_lock wait(mutex);
                    wake.wait_for(wait, 5s, [this] { return released; });
                }
                sink.done();
                return true;
            });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    std::map<std::string, Answer> answers;
    std::vector<Seen> seen;
};

}  // namespace Quenvar
