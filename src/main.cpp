#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "core/app/GameStart.h"
#include "engine/Engine.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Settings.h"
#include "engine/io/InstanceLock.h"

using namespace Quenvar;

namespace {

bool running = false;

/// A library that gives up (the display's connection lost, say) ends the process with exit() from inside
/// a frame, while the engine and its sound thread still run; tearing the statics down under them would
/// crash. The records are kept as at a quit, and the process ends at once.
void LeaveFromInsideAFrame() {
    if (!running) return;
    running = false;
    Engine::NoticeQuit();
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

/// The game in a window. Everything it is told comes from the QUENVAR_* environment.
int main() {
    Settings::Current() = Settings::FromEnvironment();
    const Settings& settings = Settings::Current();
    if (!std::filesystem::is_directory(settings.AssetsDir() / "Resources")) {
        std::fprintf(stderr, "quenvar-music: the game's content is missing (looked in %s); build it first\n",
                     settings.AssetsDir().c_str());
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(settings.DataDir(), ignored);
    InstanceLock lock(settings.DataDir());
    if (lock.GetStatus() != InstanceLock::Status::Held) {
        std::string reason =
            lock.GetStatus() == InstanceLock::Status::Busy
                ? "Quenvar Music is already running. Only one copy can play from its storage folder (" +
                      settings.DataDir().string() + ") at a time: switch to the open one."
                : "Quenvar Music cannot use its storage folder (" + settings.DataDir().string() +
                      "). Check that the folder can be written, or set QUENVAR_DATA_DIR to one that can.";
        std::fprintf(stderr, "quenvar-music: %s\n", reason.c_str());
        // Started from the desktop, nobody reads the error stream.
        DesktopHost::ShowError("Quenvar Music", reason);
        return 1;
    }
    try {
        DesktopHost host;
        Engine::Start(host);
        Music::GameStart::Start();
        running = true;
        std::atexit(LeaveFromInsideAFrame);
        while (Engine::RunFrame()) {
        }
        running = false;
        Engine::Stop();
    } catch (const std::exception& error) {
        running = false;
        std::fprintf(stderr, "quenvar-music: %s\n", error.what());
        return 1;
    }
    return 0;
}
