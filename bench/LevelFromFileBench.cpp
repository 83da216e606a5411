// Level generation from a real file, end to end: the job reads a 12-minute 44.1 kHz stereo MP3 through the
// engine's decoder on its worker while the main thread runs frames. Set beside the time that mpg123 takes
// only to decode the same file, in the same run, so that the ratio does not depend on the machine.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ProcessMemory.h"
#include "core/services/AsyncDispatcher.h"
#include "data/DataHooks.h"
#include "engine/Background.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/Process.h"
#include "gameplay/levelgen/LevelAudioSources.h"
#include "gameplay/levelgen/LevelCreator.h"

namespace Quenvar::Music {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// Runs a program to its end; false when it cannot be started or fails.
bool Run(const std::vector<std::string>& arguments) {
    auto program = Process::Start(arguments);
    return program && program->Wait() == 0;
}

/// Made once a run: twelve minutes of struck notes over noise, stereo, at 192 kb/s.
struct Song {
    fs::path root = fs::temp_directory_path() / fmt::format("quenvar-bench-level-{}", getpid());
    fs::path file = root / "twelve.mp3";

    Song() {
        fs::create_directories(root / "storage");
        if (!Run({"ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                  "aevalsrc=sin(2*PI*440*t)*lt(mod(t\\,0.43)\\,0.06)+0.05*random(0)|"
                  "sin(2*PI*660*t)*lt(mod(t\\,0.43)\\,0.06)+0.05*random(1):s=44100:d=720",
                  "-c:a", "libmp3lame", "-b:a", "192k", file.string()}))
            throw std::runtime_error("ffmpeg could not make the song");
    }
    ~Song() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static const Song& Get() {
        static const Song song;
        return song;
    }
};

/// The game's engine on the headless host, with the dispatcher and the real song openers.
struct Game {
    HeadlessHost host;
    Game() {
        Engine::Start(host);
        auto core = SceneObject::Create("Core");
        core->KeepAcrossLoads();
        AsyncDispatcher::CreateInstance(*core);
        Data::DataHooks::Current().storageDir = Song::Get().root / "storage";
        LevelAudioSources::Connect();
    }
    ~Game() { Engine::Stop(); }
};

Data::LibrarySongData Record() {
    Data::LibrarySongData song;
    song.ID = 12;
    song.Path = Song::Get().file.string();
    return song;
}

/// The whole job at 60 frames a second, beside mpg123's decode of the same file just before it. Counters:
/// the ratio of the two times (the median of the iterations, and their spread), the memory that the job
/// added at its highest over the file's size, and the longest frame.
void LevelGenFileToLevel(benchmark::State& state) {
    const Song& song = Song::Get();
    double growth = 0, growthOverFile = 0, longestFrame = 0, jobSeconds = 0, decodeSeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        auto decodeStart = Clock::now();
        if (!Run({"mpg123", "-q", "-t", song.file.string()})) state.SkipWithError("mpg123 failed");
        decodeSeconds = Seconds(Clock::now() - decodeStart);

        Game game;
        double before = ProcessMegabytes("VmRSS"), highest = before;
        std::optional<bool> made;
        LevelCreator creator;
        auto start = Clock::now();
        creator.GenerateLevel(
            Record(), [](float) {}, [&](std::optional<SongRecord> result) { made = bool(result); }, 2.0f, 25);
        auto nextFrame = start;
        while (!made) {
            auto frameStart = Clock::now();
            Engine::RunFrame(HeadlessHost::FrameSeconds);
            longestFrame = std::max(longestFrame, Seconds(Clock::now() - frameStart));
            highest = std::max(highest, ProcessMegabytes("VmRSS"));
            nextFrame += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(nextFrame);
        }
        jobSeconds = Seconds(Clock::now() - start);
        if (!*made) state.SkipWithError("no level was made");
        ratios.push_back(jobSeconds / decodeSeconds);
        growth = std::max(growth, highest - before);
        growthOverFile = growth - double(fs::file_size(song.file)) / (1 << 20);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_to_mpg123"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["ratio_min"] = ratios.empty() ? 0 : ratios.front();
    state.counters["ratio_max"] = ratios.empty() ? 0 : ratios.back();
    state.counters["job_s"] = jobSeconds;
    state.counters["mpg123_s"] = decodeSeconds;
    state.counters["growth_MB"] = growth;
    state.counters["growth_over_file_MB"] = growthOverFile;
    state.counters["longest_frame_ms"] = longestFrame * 1000;
}
BENCHMARK(LevelGenFileToLevel)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A job cancelled the given milliseconds after it started (while its file loads, or mid-analysis): the
/// time from the cancel until its worker has ended.
void LevelGenCancel(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        Game game;
        LevelCreator creator;
        creator.GenerateLevel(
            Record(), [](float) {}, [](std::optional<SongRecord>) {}, 2.0f, 25);
        auto started = Clock::now();
        while (Clock::now() - started < std::chrono::milliseconds(state.range(0))) {
            Engine::RunFrame(HeadlessHost::FrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        auto cancelled = Clock::now();
        creator.StopGenerate();
        while (BackgroundWork::Busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        longest = std::max(longest, Seconds(Clock::now() - cancelled));
    }
    state.counters["cancel_ms"] = longest * 1000;
}
BENCHMARK(LevelGenCancel)->Arg(10)->Arg(300)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Quenvar::Music
