// The most memory the game holds, as a phone's budget sees it: the high-water mark of the game process's
// resident size, at 720×1280. Once on the headless host (the `drive` tool beside this program) through the
// menu and a run of 600 notes, and once in the real window on Home, under an Xvfb server of its own. Each
// is one run of its own process, read from the kernel's count; nothing here is timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "../tests/support/DriveProcess.h"
#include "../tests/support/TempDir.h"
#include "ProcessMemory.h"
#include "core/services/Constant.h"
#include "engine/io/Preferences.h"
#include "engine/video/Process.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;
constexpr const char* Window = "720x1280";
constexpr int RunNotes = 600;
/// Far more play than 600 notes take, so that a run that stops scoring cannot go on for ever.
constexpr int MostAutoplayRounds = 60;

/// A storage folder in which the policy is already accepted, so that Home is the first screen.
void AcceptPolicy(const TempDir& storage) {
    Preferences(storage.Path() / "preferences.json").SetInt(Constant::POLICY_KEY, 1);
}

void HeadlessThroughMenuAndRun(benchmark::State& state) {
    for (auto _ : state) {
        TempDir storage;
        AcceptPolicy(storage);
        DriveProcess game({{"QUENVAR_DATA_DIR", storage.Path().string()},
                           {"QUENVAR_WINDOW", Window},
                           {"QUENVAR_SEED", "7"}});
        auto run = [&](const std::string& command) {
            auto answer = game.Run(command);
            if (!answer || !answer->value("ok", false)) state.SkipWithError((command + " failed").c_str());
            return answer.value_or(nlohmann::json());
        };
        for (const char* command : {"until HomeTab", "wait 1.5"}) run(command);
        double home = ProcessMegabytes("VmHWM", std::to_string(game.Pid()));
        for (const char* command :
             {"tap PlaySongButton", "until StartBtn", "wait 0.5", "tap StartBtn", "wait 3.5"})
            run(command);
        int notes = 0;
        for (int round = 0; round < MostAutoplayRounds && notes < RunNotes; ++round) {
            bool ended = run("autoplay 20").value("ended", false);
            notes = run("state").value("notes", 0);
            if (ended) break;
        }
        state.counters["homeMB"] = home;
        state.counters["peakMB"] = ProcessMegabytes("VmHWM", std::to_string(game.Pid()));
        state.counters["notes"] = notes;
        game.Finish();
    }
}

/// An Xvfb server on a free display, which it names on its output; the display, with the server, which
/// ends when it goes.
std::optional<std::pair<std::string, std::unique_ptr<Process>>> StartXvfb() {
    auto server =
        Process::Start({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1400x24", "-nolisten", "tcp"});
    std::string number;
    std::byte c;
    while (server && server->Read({&c, 1}) == 1 && char(c) != '\n') number += char(c);
    if (number.empty()) return std::nullopt;
    return std::pair{":" + number, std::move(server)};
}

void RealWindowOnHome(benchmark::State& state) {
    fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "quenvar-music";
    for (auto _ : state) {
        auto xvfb = StartXvfb();
        if (!xvfb) {
            state.SkipWithError("no Xvfb server could start");
            break;
        }
        TempDir storage;
        AcceptPolicy(storage);
        // Started through `env`, which becomes the game: the settings reach it and nothing else changes.
        auto running =
            Process::Start({"env", "DISPLAY=" + xvfb->first, "QUENVAR_WINDOW=" + std::string(Window),
                            "QUENVAR_DATA_DIR=" + storage.Path().string(), game.string()});
        if (!running) {
            state.SkipWithError("the game could not start");
            break;
        }
        std::string pid = std::to_string(running->Pid());
        // The boot screen writes the player record as it hands over to the menu; Home has drawn once the
        // resident size has stopped rising.
        using namespace std::chrono_literals;
        auto waited = 0ms;
        while (!fs::exists(storage / "data.dat") && waited < 300s && !running->Poll()) {
            std::this_thread::sleep_for(100ms);
            waited += 100ms;
        }
        double peak = 0;
        for (int still = 0; still < 50 && waited < 300s; ++still, waited += 100ms) {
            double now = ProcessMegabytes("VmHWM", pid);
            if (now > peak + 1) still = 0;
            peak = std::max(peak, now);
            std::this_thread::sleep_for(100ms);
        }
        state.counters["homeMB"] = peak;
    }
}

BENCHMARK(HeadlessThroughMenuAndRun)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RealWindowOnHome)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quenvar::Music
