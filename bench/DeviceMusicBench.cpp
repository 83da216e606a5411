#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "../tests/support/MakeWithFfmpeg.h"
#include "core/services/AsyncDispatcher.h"
#include "core/services/DeviceMusicSource.h"
#include "core/services/NativePluginMgr.h"
#include "data/records/LibrarySongData.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Settings.h"
#include "engine/host/music/DeviceMusicLister.h"
#include "engine/host/music/Mp3FileReader.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int SongCount = 5000;
constexpr int SongsPerAlbum = 100;

/// Made once a run: a music folder of 5,000 short tagged songs in albums of a hundred, and one song of
/// ordinary length.
struct Library {
    fs::path root = fs::temp_directory_path() / fmt::format("quenvar-bench-music-{}", getpid());
    fs::path longSong = root / "long.mp3";
    fs::path music = root / "Music";

    Library() {
        fs::create_directories(music);
        fs::path song = root / "song.mp3";
        MakeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=441:duration=2", "-c:a", "libmp3lame", "-b:a",
                        "128k", "-metadata", "title=Bench Song", "-metadata", "artist=Quen"},
                       song);
        for (int i = 0; i < SongCount; ++i) {
            fs::path album = music / fmt::format("Album {:02}", i / SongsPerAlbum);
            fs::create_directories(album);
            fs::copy_file(song, album / fmt::format("Track {:03}.mp3", i % SongsPerAlbum));
        }
        // Four minutes at 192k, VBR-like in size: what a scan of a real song costs.
        MakeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=441:duration=240", "-ac", "2", "-c:a",
                        "libmp3lame", "-b:a", "192k"},
                       longSong);
    }
    ~Library() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static const Library& Get() {
        static const Library library;
        return library;
    }
};

/// What the upload list does with each message: read it as a song record.
Data::LibrarySongData ReadSong(const std::string& message) {
    nlohmann::json json = nlohmann::json::parse(message);
    Data::LibrarySongData song;
    song.ID = json["ID"];
    song.ti = json["Title"];
    song.ar = json["Artist"];
    song.Path = json["Path"];
    song.du = json["Duration"];
    return song;
}

/// The whole route at 60 frames a second: the bridge asks, the worker walks the folder, and the messages
/// arrive on the main thread. Reports the longest frame and the time from the request to "null".
void DeviceMusicListing(benchmark::State& state) {
    const Library& library = Library::Get();
    Settings saved = Settings::Current();
    Settings::Current().Set("MUSIC_DIR", library.music.string());
    HeadlessHost host;
    Engine::Start(host);
    auto core = SceneObject::Create("Core");
    AsyncDispatcher::CreateInstance(*core);
    Ref<NativePluginMgr> bridge = core->Add<NativePluginMgr>();
    DeviceMusicSource::Connect();

    double longestFrame = 0, totalSeconds = 0;
    int frames = 0;
    std::size_t songs = 0;
    for (auto _ : state) {
        std::vector<Data::LibrarySongData> received;
        bool done = false;
        auto start = Clock::now();
        bridge->NativeRequestMp3Playlist([&](const std::string& message) {
            if (message == "null")
                done = true;
            else
                received.push_back(ReadSong(message));
        });
        auto nextFrame = start;
        while (!done) {
            auto frameStart = Clock::now();
            Engine::RunFrame(HeadlessHost::FrameSeconds);
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(Clock::now() - frameStart).count());
            ++frames;
            nextFrame += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(nextFrame);
        }
        totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        songs = received.size();
    }
    Engine::Stop();
    Settings::Current() = saved;
    state.counters["songs"] = double(songs);
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["total_s"] = benchmark::Counter(totalSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DeviceMusicListing)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Bytes this process has read from files so far.
double BytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        double value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    return 0;
}

/// A large collection: 300 twelve-minute songs (links to four files), of the kinds a header can or cannot
/// tell the length of: 100 at a constant rate with an Info header, 100 at a varying rate with an Xing
/// header, 94 at a constant rate with none, and 6 at a varying rate with none, which must be scanned.
struct LongLibrary {
    fs::path root = fs::temp_directory_path() / fmt::format("quenvar-bench-long-{}", getpid());
    fs::path music = root / "Music";
    fs::path scanned = root / "bare-vbr.mp3";
    static constexpr int Songs = 300;

    LongLibrary() {
        fs::create_directories(music);
        std::string tone = "sine=frequency=441:sample_rate=44100:duration=720";
        std::string swell = "aevalsrc=sin(2*PI*441*t)*(0.05+0.45*lt(mod(t\\,20)\\,10)):s=44100:d=720";
        struct Kind {
            const char* name;
            std::string source;
            std::vector<std::string> options;
            int count;
        };
        for (const Kind& kind :
             {Kind{"info", tone, {"-ac", "2", "-b:a", "128k"}, 100}, Kind{"xing", swell, {"-q:a", "4"}, 100},
              Kind{"bare", tone, {"-ac", "2", "-b:a", "128k", "-write_xing", "0"}, 94},
              Kind{"bare-vbr", swell, {"-q:a", "4", "-write_xing", "0"}, 6}}) {
            fs::path made = root / fmt::format("{}.mp3", kind.name);
            std::vector<std::string> arguments{"-f", "lavfi", "-i", kind.source, "-c:a", "libmp3lame"};
            arguments.insert(arguments.end(), kind.options.begin(), kind.options.end());
            MakeWithFfmpeg(arguments, made);
            for (int i = 0; i < kind.count; ++i)
                fs::create_hard_link(made, music / fmt::format("{} {:03}.mp3", kind.name, i));
        }
    }
    ~LongLibrary() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static const LongLibrary& Get() {
        static const LongLibrary library;
        return library;
    }
};

/// Opening the upload list twice over the large collection, with the memory of the songs starting empty:
/// the bytes read and the time to the first song and to the end of each opening, and the same for what a
/// scan of every file costs (every opening used to scan every song before the list showed a row).
void DeviceMusicOpenings(benchmark::State& state) {
    const LongLibrary& library = LongLibrary::Get();
    double bytes[2] = {}, firstRow[2] = {}, whole[2] = {}, scanBytes = 0, scanSeconds = 0;
    for (auto _ : state) {
        fs::path memory = library.root / "devicesongs.json";
        fs::remove(memory);
        std::mutex lock;
        std::vector<std::function<void()>> queued;
        DeviceMusicLister lister{[&](std::function<void()> work) {
            std::lock_guard hold(lock);
            queued.push_back(std::move(work));
        }};
        for (int opening = 0; opening < 2; ++opening) {
            bool done = false, any = false;
            auto start = Clock::now();
            double before = BytesRead();
            lister.List(
                library.music,
                [&](std::string message) {
                    if (!any)
                        firstRow[opening] += std::chrono::duration<double>(Clock::now() - start).count();
                    any = true;
                    done = message == "null";
                },
                memory);
            while (!done) {
                std::vector<std::function<void()>> batch;
                {
                    std::lock_guard hold(lock);
                    batch.swap(queued);
                }
                for (auto& work : batch) work();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            whole[opening] += std::chrono::duration<double>(Clock::now() - start).count();
            bytes[opening] += BytesRead() - before;
        }
        // The scan of one song that only a scan can measure, times the songs: what each opening cost before.
        Mp3FileReader reader;
        std::atomic<bool> never = false;
        double before = BytesRead();
        auto start = Clock::now();
        benchmark::DoNotOptimize(reader.Read(library.scanned, never));
        scanSeconds += std::chrono::duration<double>(Clock::now() - start).count() * LongLibrary::Songs;
        scanBytes += (BytesRead() - before) * LongLibrary::Songs;
    }
    auto average = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["first_MB"] = average(bytes[0] / 1e6);
    state.counters["second_MB"] = average(bytes[1] / 1e6);
    state.counters["scan_all_MB"] = average(scanBytes / 1e6);
    state.counters["first_row_ms"] = average(firstRow[0] * 1000);
    state.counters["second_first_row_ms"] = average(firstRow[1] * 1000);
    state.counters["first_whole_ms"] = average(whole[0] * 1000);
    state.counters["second_whole_ms"] = average(whole[1] * 1000);
    state.counters["scan_all_ms"] = average(scanSeconds * 1000);
    state.counters["scan_all_per_first_row"] = scanSeconds / std::max(firstRow[0], 1e-9);
}
BENCHMARK(DeviceMusicOpenings)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Tags and a scan of every frame, for one short and one four-minute song.
void DeviceMusicReadSong(benchmark::State& state) {
    const Library& library = Library::Get();
    fs::path path = state.range(0) ? library.longSong : library.music / "Album 00" / "Track 000.mp3";
    Mp3FileReader reader;
    std::atomic<bool> never = false;
    for (auto _ : state) benchmark::DoNotOptimize(reader.Read(path, never));
}
BENCHMARK(DeviceMusicReadSong)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quenvar::Music
