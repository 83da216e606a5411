// The most memory the game holds, as a phone's budget sees it: the high-water mark of the game process's
// resident size, at 720×1280. Once on the headless host (the `drive` tool beside this program) through the
// menu and a run of 600 notes, and once in the real window on Home, under an Xvfb server of its own. Each
// is one run of its own process, read from the kernel's count; nothing here is timed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/DriveProcess.h"
#include "../tests/support/TempDir.h"
#include "core/services/Constant.h"
#include "engine/io/Preferences.h"

extern char** environ;

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;
constexpr const char* Window = "720x1280";
constexpr int RunNotes = 600;
/// Far more play than 600 notes take, so that a run that stops scoring cannot go on for ever.
constexpr int MostAutoplayRounds = 60;

/// A field of /proc/<pid>/status in bytes ("VmHWM", "VmRSS"); 0 when the process is gone.
double StatusBytes(pid_t pid, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

double Megabytes(double bytes) {
    return bytes / (1 << 20);
}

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
        double home = StatusBytes(game.Pid(), "VmHWM");
        for (const char* command :
             {"tap PlaySongButton", "until StartBtn", "wait 0.5", "tap StartBtn", "wait 3.5"})
            run(command);
        int notes = 0;
        for (int round = 0; round < MostAutoplayRounds && notes < RunNotes; ++round) {
            bool ended = run("autoplay 20").value("ended", false);
            notes = run("state").value("notes", 0);
            if (ended) break;
        }
        state.counters["homeMB"] = Megabytes(home);
        state.counters["peakMB"] = Megabytes(StatusBytes(game.Pid(), "VmHWM"));
        state.counters["notes"] = notes;
        game.Finish();
    }
}

/// Starts `argv` with `environment` added; its process id, or 0.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<std::string> lines;
    for (char** entry = environ; *entry; ++entry) lines.emplace_back(*entry);
    lines.insert(lines.end(), environment.begin(), environment.end());
    std::vector<char*> envp, args;
    for (auto& line : lines) envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy = argv;
    for (auto& arg : copy) args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) return 0;
    return pid;
}

void Stop(pid_t pid, int signal = SIGTERM) {
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

/// An Xvfb server on a free display, which it names through a pipe; its display and process id.
std::optional<std::pair<std::string, pid_t>> StartXvfb() {
    int pipe[2];
    if (pipe2(pipe, 0) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = Spawn(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "800x1400x24", "-nolisten", "tcp"},
        {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string number;
    char c;
    while (pid > 0 && read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipe[0]);
    if (pid <= 0 || number.empty()) {
        Stop(pid);
        return std::nullopt;
    }
    return std::pair{":" + number, pid};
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
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = Spawn({game.string()},
                          {"DISPLAY=" + xvfb->first, "QUENVAR_WINDOW=" + std::string(Window),
                           "QUENVAR_DATA_DIR=" + storage.Path().string()},
                          &actions);
        posix_spawn_file_actions_destroy(&actions);
        // The boot screen writes the player record as it hands over to the menu; Home has drawn once the
        // resident size has stopped rising.
        using namespace std::chrono_literals;
        auto waited = 0ms;
        while (!fs::exists(storage / "data.dat") && waited < 300s && waitpid(pid, nullptr, WNOHANG) == 0) {
            std::this_thread::sleep_for(100ms);
            waited += 100ms;
        }
        double peak = 0;
        for (int still = 0; still < 50 && waited < 300s; ++still, waited += 100ms) {
            double now = StatusBytes(pid, "VmHWM");
            if (now > peak + (1 << 20)) still = 0;
            peak = std::max(peak, now);
            std::this_thread::sleep_for(100ms);
        }
        state.counters["homeMB"] = Megabytes(peak);
        Stop(pid, SIGKILL);
        Stop(xvfb->second);
    }
}

BENCHMARK(HeadlessThroughMenuAndRun)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RealWindowOnHome)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quenvar::Music
