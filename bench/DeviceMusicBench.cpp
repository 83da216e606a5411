#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
