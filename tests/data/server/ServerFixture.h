#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/host/Settings.h"
#include "engine/net/Http.h"
#include "support/FakeHost.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace Quenvar::Music {

using namespace std::chrono_literals;

/// Settings that point the game's storage and content at a temporary folder, and a log that is kept;
/// both are put back afterwards.
struct TestEnvironment {
    TempDir folder;
    Settings saved = Settings::Current();
    Log::Sink previous;
    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> logged;

    TestEnvironment() {
        Settings::Current().Set("DATA_DIR", (folder / "data").string());
        Settings::Current().Set("ASSETS_DIR", (folder / "assets").string());
        previous = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Fault) ADD_FAILURE() << "fault: " << line;
            std::lock_guard lock(mutex);
            logged.emplace_back(level, line);
        });
    }
    void Clear() {
        std::lock_guard lock(mutex);
        logged.clear();
    }
    ~TestEnvironment() {
        Log::SetSink(std::move(previous));
        Settings::Current() = saved;
    }
};

/// The engine on a fake host, a loopback server, and frames that poll the web requests as the game will.
class ServerTest : public testing::Test {
protected:
    TestEnvironment environment;
    LoopbackServer server;
    /// Stopped before the server, so that its kept-alive connections close and the server stops at once.
    EngineFixture engine;

    std::filesystem::path StorageDir() const { return environment.folder / "data"; }

    void Frame() {
        Engine::RunFrame(1.0 / 60);
        ::Quenvar::Http::Current().Poll();
    }
    /// Frames until `done`, in real time for at most `limit`; false when it never came.
    template <class Done>
    bool FramesUntil(Done done, std::chrono::milliseconds limit = 5000ms) {
        for (auto end = std::chrono::steady_clock::now() + limit; !done();) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// The lines logged at `level`.
    std::vector<std::string> Lines(Log::Level level) const {
        std::lock_guard lock(environment.mutex);
        std::vector<std::string> lines;
        for (auto& [at, line] : environment.logged)
            if (at == level) lines.push_back(line);
        return lines;
    }
};

}  // namespace Quenvar::Music
