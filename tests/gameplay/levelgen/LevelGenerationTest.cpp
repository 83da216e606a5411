/*
 * Runs whole generation jobs, for device and video songs, on made-up audio and checks the
 * callbacks, the saved song lists and the level files that come out. GenerateLevel asks
 * LevelAudio::Current() for the audio, a worker analyses it, and the results come back on the main
 * thread while frames run. The tests therefore wait with RunUntil or Settle, which run frames; a
 * plain sleep would leave the callbacks undelivered. Outcome records what a job tells, LevelOf
 * works out the expected level without a job, and Watched and GatedSong let a test observe or hold
 * the worker's use of a song.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "core/services/AsyncDispatcher.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "engine/Background.h"
#include "engine/io/Files.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/LevelCreator.h"
#include "gameplay/levelgen/LevelCreatorYoutube.h"
#include "gameplay/levelgen/SongAnalysis.h"
#include "gameplay/levelgen/SyntheticSongs.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

using namespace std::chrono_literals;
using Testing::AtChunk;
using Testing::Clicks;
using Testing::TestSong;

constexpr int kRate = 44100;

/// Six struck notes 22 chunks (0.51 s) apart, in a song of 200 chunks.
std::vector<float> SixClicks() {
    std::vector<std::int64_t> onsets;
    // The onsets fall in chunks 30, 52, 74, 96, 118 and 140, which leaves 60 chunks between the
    // last one and the end of the song.
    for (int k = 0; k < 6; ++k) onsets.push_back(AtChunk(30 + 22 * k));
    return Clicks(kRate, 200.0 * 1024 / kRate, onsets);
}

/// What one job told its owner, and whether all of it came on the main thread.
struct Outcome {
    std::vector<float> progress;
    // A list rather than a single value, so that a second finish would show as a size of 2 instead
    // of overwriting the first.
    std::vector<std::optional<SongRecord>> finished;
    std::vector<std::string> errors;
    bool offMainThread = false;
    // Optional hook for a test that must look at the saved data at the very moment of the finish
    // callback.
    std::function<void(const std::optional<SongRecord>&)> onFinish;

    // The callbacks made here and below hold a pointer to this Outcome, so it must stay where it
    // is for as long as its job may still call back.
    ProgressCallback Progress() {
        return [this](float value) {
            Note();
            progress.push_back(value);
        };
    }
    FinishCallback Finish() {
        return [this](std::optional<SongRecord> song) {
            Note();
            // Runs before the result is stored, so a test waiting on `finished` knows that its
            // hook has run too.
            if (onFinish) onFinish(song);
            finished.push_back(std::move(song));
        };
    }
    ErrorCallback Error() {
        return [this](const std::string& key) {
            Note();
            // The finish is counted at the moment the error arrives; looking at both lists
            // afterwards could not show which came first.
            EXPECT_EQ(finished.size(), 1u) << "the error comes after the finish";
            errors.push_back(key);
        };
    }
    // Latches: one callback on another thread keeps the flag set, whatever comes later.
    void Note() { offMainThread |= !AsyncDispatcher::InMainThread(); }
};

// Sets up the storage folder and the dispatcher, and replaces both audio openers with ones that
// answer from `songs`. A test adds its songs before it starts a job, or puts in its own opener to
// control when the audio arrives.
class Generation : public EngineFixture, public testing::Test {
protected:
    Generation() {
        Data::DataHooks::Current().storageDir = storage.Path();
        auto core = SceneObject::Create("QGameCore");
        core->KeepAcrossLoads();
        AsyncDispatcher::CreateInstance(*core);
        // Answers within the call, so a job gets its audio before GenerateLevel returns. A path
        // that is not in `songs` gets a null source, which stands for audio that could not be
        // opened.
        LevelAudio::Current().openFile = [this](const std::string& path, LevelAudio::Ready ready) {
            requested.push_back(path);
            auto found = songs.find(path);
            ready(found == songs.end() ? nullptr : found->second());
        };
        LevelAudio::Current().openVideoSong = [this](const std::string& videoId, LevelAudio::Ready ready) {
            // The prefix keeps video ids apart from file paths in the one map and the one request
            // list.
            requested.push_back("video:" + videoId);
            auto found = songs.find("video:" + videoId);
            ready(found == songs.end() ? nullptr : found->second());
        };
    }

    /// Runs frames, letting real time pass for the workers, until `done` or a generous time-out.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::RunFrame(1.0 / 60);
            // The frame's 1/60 s is game time only; the workers need real time to get on.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    /// Until every worker has ended and what it posted has run.
    void Settle() {
        // A failed assertion here leaves Settle but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return !BackgroundWork::Busy(); }));
        // A worker may post its last results just before it ends, so a few more frames are run to
        // deliver them.
        RunFor(3.0 / 60);
    }

    static Data::LibrarySongData DeviceSong(std::int32_t id, std::string path) {
        Data::LibrarySongData song;
        song.ID = id;
        song.Path = std::move(path);
        return song;
    }

    /// The level that analysing `samples` must give, worked out here without the job.
    static std::optional<Level> LevelOf(const std::vector<float>& samples, int rate, std::int32_t id) {
        // Takes the samples as one channel, which makes the length in seconds samples.size() /
        // rate. The analyser's arguments are the ones the tests pass to GenerateLevel; with others
        // the levels could not be compared.
        TestSong song(samples, rate, 1);
        SpectralFluxAnalyzer analyzer(2.0f, 25);
        SongAnalysis::Analyse(song, analyzer, [](float) { return true; });
        return LevelBuilder::GenerateLevel(analyzer.spectralFluxSamples, float(samples.size()) / float(rate),
                                           id);
    }

    TempDir storage;
    // Keyed by path, or by "video:" and the id. The value is a maker and not a source, because a
    // job takes ownership of its source and two jobs may ask for the same song.
    std::map<std::string, std::function<std::unique_ptr<SampleSource>()>> songs;
    // The keys asked for, in order, whether or not a song was found. An empty list shows that no
    // audio was requested.
    std::vector<std::string> requested;
};

TEST_F(Generation, ADeviceSongBecomesALevelFileAndItsLibraryEntryIsUpdatedFirst) {
    auto samples = SixClicks();
    songs["/music/six.mp3"] = [samples] { return std::make_unique<TestSong>(samples, kRate, 1); };
    auto& saved = Data::StaticData::Current();
    saved.userLibraryData = Data::UserLibraryData{};
    // The entry must be in the library before the job ends, because the hook below looks up id 42
    // and follows the result.
    saved.userLibraryData->songList.songList.push_back(DeviceSong(42, "/music/six.mp3"));

    Outcome outcome;
    std::string pathInLibrary;
    outcome.onFinish = [&](const std::optional<SongRecord>&) {
        // Read inside the callback: a look after the job could not tell whether the path was set
        // before or after it.
        pathInLibrary = saved.userLibraryData->songList.GetDataByID(42)->LevelPath;
    };
    LevelCreator creator;
    creator.GenerateLevel(DeviceSong(42, "/music/six.mp3"), outcome.Progress(), outcome.Finish(), 2.0f, 25);
    // The opener has already answered by now, so this shows that even a job whose audio is there
    // at once reports only in later frames.
    EXPECT_TRUE(outcome.finished.empty()) << "nothing is told before the call returns";
    ASSERT_TRUE(RunUntil([&] { return !outcome.finished.empty(); }));
    Settle();

    ASSERT_EQ(outcome.finished.size(), 1u);
    ASSERT_TRUE(outcome.finished[0]);
    auto& song = std::get<Data::LibrarySongData>(*outcome.finished[0]);
    auto file = storage / "AutoLevel" / "42.json";
    EXPECT_EQ(song.LevelPath, file.string());
    EXPECT_EQ(pathInLibrary, file.string()) << "the library learns of the level before the finish callback";

    auto text = Files::Read(file);
    ASSERT_TRUE(text);
    auto level = LevelFile::Parse(*text);
    ASSERT_TRUE(level);
    EXPECT_EQ(level, LevelOf(samples, kRate, 42));
    EXPECT_EQ(level->noteData.size(), 6u) << "one note per struck note";
    // The gaps of 22 chunks are about 0.511 s and fall to the 0.5 s unit; the default size is the
    // unit times 10 times 2, which gives 10.
    EXPECT_EQ(level->defaultSize, 10.0f) << "a unit of 0.5 s";

    // One value for each chunk, told before it is analysed: they run from 0 / 200 to 199 / 200 =
    // 0.995, and 1 is not among them.
    ASSERT_EQ(outcome.progress.size(), 200u);
    for (std::size_t i = 0; i < outcome.progress.size(); ++i)
        EXPECT_EQ(outcome.progress[i], float(i) / 200.0f) << "chunk " << i;
    EXPECT_FALSE(outcome.offMainThread);
}

TEST_F(Generation, AVideoSongGetsTheSameNotesInItsOwnFolderAndJoinsTheVideoList) {
    auto samples = SixClicks();
    auto make = [samples] { return std::make_unique<TestSong>(samples, kRate, 1); };
    songs["/music/six.mp3"] = make;
    songs["video:abc"] = make;
    auto& saved = Data::StaticData::Current();
    saved.userYoutubeData = Data::UserYoutubeData{};

    Data::YoutubeSongData video;
    // The same id as the device song below. The id is stored in the level, so the two levels could
    // not be equal otherwise; the files still differ, as one is named after the video id and the
    // other after this number.
    video.ID = 9;
    video.vId = "abc";
    Outcome fromVideo, fromDevice;
    bool listedFirst = false;
    fromVideo.onFinish = [&](const std::optional<SongRecord>&) {
        listedFirst = saved.userYoutubeData->myList.GetDataByVideoId("abc") != nullptr;
    };
    // Both at once: jobs share nothing.
    LevelCreatorYoutube videos;
    LevelCreator devices;
    videos.GenerateLevel(video, "abc", fromVideo.Error(), fromVideo.Progress(), fromVideo.Finish(), 2.0f, 25);
    devices.GenerateLevel(DeviceSong(9, "/music/six.mp3"), fromDevice.Progress(), fromDevice.Finish(), 2.0f,
                          25);
    ASSERT_TRUE(RunUntil([&] { return !fromVideo.finished.empty() && !fromDevice.finished.empty(); }));
    Settle();

    ASSERT_TRUE(fromVideo.finished[0]);
    EXPECT_TRUE(fromVideo.errors.empty());
    EXPECT_TRUE(listedFirst);
    auto file = storage / "MyYoutube" / "abc" / "abc.json";
    EXPECT_EQ(std::get<Data::YoutubeSongData>(*fromVideo.finished[0]).LevelPath, file.string());
    EXPECT_EQ(saved.userYoutubeData->myList.GetDataByVideoId("abc")->LevelPath, file.string());
    auto videoLevel = LevelFile::Parse(Files::Read(file).value_or(""));
    auto deviceLevel = LevelFile::Parse(Files::Read(storage / "AutoLevel" / "9.json").value_or(""));
    // Both must have parsed before they are dereferenced: a missing file reads as empty text here.
    ASSERT_TRUE(videoLevel && deviceLevel);
    EXPECT_EQ(*videoLevel, *deviceLevel);
}

TEST_F(Generation, EveryFailureFinishesOnceWithNothingAndWritesNothing) {
    // Onsets 8 chunks apart, which at 8 kHz is 1.024 s.
    auto clicks8k = Clicks(8000, 60.0 * 1024 / 8000, {AtChunk(14), AtChunk(22), AtChunk(30), AtChunk(38)});
    struct Case {
        const char* what;
        // Empty when the opener is to find no song for the path.
        std::function<std::unique_ptr<SampleSource>()> song;
        bool level;
    };
    // The first case succeeds on purpose: it shows that the loop would notice a level if one were
    // made, and that a low rate and a single channel are no failure in themselves.
    const Case cases[] = {
        {"a mono song at 8 kHz", [&] { return std::make_unique<TestSong>(clicks8k, 8000, 1); }, true},
        {"no audio", nullptr, false},
        {"silence", [] { return std::make_unique<TestSong>(std::vector<float>(kRate * 3), kRate, 2); },
         false},
        {"shorter than one chunk",
         [] { return std::make_unique<TestSong>(std::vector<float>(500, 0.5f), kRate, 1); }, false},
        {"a single struck note",
         [] { return std::make_unique<TestSong>(Clicks(kRate, 3, {AtChunk(40)}), kRate, 1); }, false},
        {"no sample rate", [] { return std::make_unique<TestSong>(SixClicks(), 0, 1); }, false},
        {"no channels", [] { return std::make_unique<TestSong>(SixClicks(), kRate, 0); }, false},
        {"damaged halfway",
         [] {
             auto song = std::make_unique<TestSong>(SixClicks(), kRate, 1);
             song->beforeRead = [](std::size_t frame) {
                 // Four of the six onsets, up to chunk 96, lie before the damage. Enough is read
                 // for a level, and still none may be written.
                 if (frame > 100 * 1024) throw std::runtime_error("damaged");
             };
             return song;
         },
         false},
    };
    std::int32_t id = 100;
    for (const Case& c : cases) {
        // A new id for each case gives it its own path and level file, so the file from the first
        // case cannot be mistaken for a later one's.
        ++id;
        std::string path = fmt::format("/music/{}.mp3", id);
        if (c.song) songs[path] = c.song;
        Outcome outcome;
        LevelCreator creator;
        creator.GenerateLevel(DeviceSong(id, path), outcome.Progress(), outcome.Finish(), 2.0f, 25);
        ASSERT_TRUE(RunUntil([&] { return !outcome.finished.empty(); })) << c.what;
        // Waits past the first finish, so that a second one would be counted below.
        Settle();
        ASSERT_EQ(outcome.finished.size(), 1u) << c.what;
        EXPECT_EQ(bool(outcome.finished[0]), c.level) << c.what;
        EXPECT_EQ(std::filesystem::exists(storage / "AutoLevel" / fmt::format("{}.json", id)), c.level)
            << c.what;
    }

    // A video song tells its owner why, after the finish.
    Outcome video;
    LevelCreatorYoutube videos;
    Data::YoutubeSongData record;
    record.vId = "gone";
    videos.GenerateLevel(record, "gone", video.Error(), video.Progress(), video.Finish(), 2.0f, 25);
    // Waiting for the error is enough to have the finish as well, since the error comes last.
    ASSERT_TRUE(RunUntil([&] { return !video.errors.empty(); }));
    EXPECT_EQ(video.finished, (std::vector<std::optional<SongRecord>>{std::nullopt}));
    EXPECT_EQ(video.errors, (std::vector<std::string>{"error_network"}));

    // A video id that could name another folder is refused before any audio is asked for.
    Outcome escaping;
    // A video's level goes to MyYoutube/<id>/<id>.json, so an id of ".." would lead out of
    // MyYoutube into the storage folder itself.
    record.vId = "..";
    // Drops the request that the job above made for "gone".
    requested.clear();
    videos.GenerateLevel(record, "..", escaping.Error(), escaping.Progress(), escaping.Finish(), 2.0f, 25);
    ASSERT_TRUE(RunUntil([&] { return !escaping.errors.empty(); }));
    EXPECT_EQ(escaping.finished, (std::vector<std::optional<SongRecord>>{std::nullopt}));
    EXPECT_TRUE(requested.empty());
    EXPECT_FALSE(std::filesystem::exists(storage / "MyYoutube"));
    EXPECT_FALSE(video.offMainThread || escaping.offMainThread);
}

/// A song that tells when it is asked about and when it is freed.
struct Watched : TestSong {
    // Both flags belong to the test and must outlive the song. They are atomic because a worker
    // may set them while the test reads them.
    std::atomic<bool>* asked;
    std::atomic<bool>* gone;
    Watched(std::atomic<bool>* asked, std::atomic<bool>* gone)
        : TestSong(SixClicks(), kRate, 1), asked(asked), gone(gone) {}
    ~Watched() override { *gone = true; }
    // A job needs the rate before it can time any chunk, so a song never asked for it has not been
    // analysed.
    int SampleRate() const override {
        *asked = true;
        return TestSong::SampleRate();
    }
};

/// A song that stops at `chunk` until the test lets it go on.
struct GatedSong {
    // Guards `waiting` and `open`, which the reading thread and the test hand to each other
    // through `changed`.
    std::mutex lock;
    std::condition_variable changed;
    bool waiting = false;
    bool open = false;
    // Atomic, because the test reads it without taking the lock.
    std::atomic<std::size_t> reads = 0;

    // The song's hook points back to this object, which must therefore outlive the song.
    std::unique_ptr<SampleSource> Make(std::int64_t chunk) {
        auto song = std::make_unique<TestSong>(SixClicks(), kRate, 1);
        song->beforeRead = [this, chunk](std::size_t frame) {
            ++reads;
            // For chunk 120 the reads that begin before frame 122880 go straight through. The
            // first one at or past it waits, and once the gate is open later ones pass without
            // waiting.
            if (std::int64_t(frame) < chunk * 1024) return;
            std::unique_lock hold(lock);
            waiting = true;
            changed.notify_all();
            changed.wait(hold, [this] { return open; });
        };
        return song;
    }
    // Blocks the main thread without running a frame, so progress that the worker posts meanwhile
    // stays undelivered.
    void AwaitReader() {
        std::unique_lock hold(lock);
        changed.wait(hold, [this] { return waiting; });
    }
    void Open() {
        std::lock_guard hold(lock);
        open = true;
        changed.notify_all();
    }
};

TEST_F(Generation, ACancelledJobCallsNothingBackAndWritesNothing) {
    // Cancelled while its audio loads: the audio arrives, and the job never starts.
    LevelAudio::Ready pending;
    // Keeps the callback instead of answering, so that the test can cancel first and deliver the
    // audio afterwards.
    LevelAudio::Current().openFile = [&](const std::string&, LevelAudio::Ready ready) {
        pending = std::move(ready);
    };
    std::atomic<bool> asked = false, gone = false;
    Outcome loading;
    LevelCreator creator;
    creator.GenerateLevel(DeviceSong(1, "/music/one.mp3"), loading.Progress(), loading.Finish(), 2.0f, 25);
    creator.StopGenerate();
    // Runs on this thread, so whether the song was used and whether it was freed can be checked
    // straight after, with no frames in between.
    pending(std::make_unique<Watched>(&asked, &gone));
    EXPECT_FALSE(asked) << "no worker is set up for it";
    EXPECT_TRUE(gone);
    Settle();

    // Cancelled while it runs, with progress already posted and not yet seen.
    GatedSong gated;
    LevelAudio::Current().openFile = [&](const std::string&, LevelAudio::Ready ready) {
        ready(gated.Make(120));
    };
    Outcome running;
    creator.GenerateLevel(DeviceSong(2, "/music/two.mp3"), running.Progress(), running.Finish(), 2.0f, 25);
    gated.AwaitReader();
    creator.StopGenerate();
    // Steady while the reader is held at the gate: a read is counted before it waits, so the held
    // one is included.
    std::size_t readsAtCancel = gated.reads;
    gated.Open();
    // Runs the frames in which the posted progress would have been delivered, which gives the
    // empty lists below their meaning.
    Settle();

    EXPECT_TRUE(running.progress.empty());
    EXPECT_LE(gated.reads, readsAtCancel + 2) << "the worker stops at the next chunk";
    for (const Outcome* outcome : {&loading, &running}) EXPECT_TRUE(outcome->finished.empty());
    EXPECT_FALSE(std::filesystem::exists(storage / "AutoLevel"));
    EXPECT_TRUE(loading.progress.empty());
}

TEST_F(Generation, AJobThatIsLetGoRunsOnAndCallsBack) {
    auto samples = SixClicks();
    songs["/music/six.mp3"] = [samples] { return std::make_unique<TestSong>(samples, kRate, 1); };
    // Declared outside the block, because the callbacks write to them after the creator is gone.
    Outcome first, second;
    {
        LevelCreator creator;
        creator.GenerateLevel(DeviceSong(1, "/music/six.mp3"), first.Progress(), first.Finish(), 2.0f, 25);
        // Started while the first job is still running; one creator can have both under way, and
        // the second does not cancel the first.
        creator.GenerateLevel(DeviceSong(2, "/music/six.mp3"), second.Progress(), second.Finish(), 2.0f, 25);
    }
    ASSERT_TRUE(RunUntil([&] { return first.finished.size() == 1 && second.finished.size() == 1; }));
    EXPECT_TRUE(first.finished[0] && second.finished[0]);
}

/// Notes, as the scene is torn down, whether the song had been let go by then.
struct TornDown : Component {
    // Both pointers are filled in after Add and must be set before the scene is torn down, as
    // OnDestroy follows them unchecked.
    std::atomic<bool>* gone = nullptr;
    bool* goneFirst = nullptr;
    void OnDestroy() override { *goneFirst = *gone; }
};

TEST_F(Generation, QuittingStopsTheWorkerBeforeTheGameIsTornDown) {
    std::atomic<bool> asked = false, gone = false;
    LevelAudio::Current().openFile = [&](const std::string&, LevelAudio::Ready ready) {
        auto song = std::make_unique<Watched>(&asked, &gone);
        // Slow enough that the song is still being read when the game quits.
        song->beforeRead = [](std::size_t) { std::this_thread::sleep_for(5ms); };
        ready(std::move(song));
    };
    Outcome outcome;
    LevelCreator creator;
    creator.GenerateLevel(DeviceSong(3, "/music/three.mp3"), outcome.Progress(), outcome.Finish(), 2.0f, 25);
    // Two values received show that the worker is in the middle of the song, so quitting has
    // something to stop.
    ASSERT_TRUE(RunUntil([&] { return outcome.progress.size() >= 2; }));
    bool goneFirst = false;
    auto watcher = SceneObject::Create("Watcher")->Add<TornDown>();
    watcher->gone = &gone;
    watcher->goneFirst = &goneFirst;
    Engine::Stop();
    EXPECT_TRUE(goneFirst) << "the worker ended, and let go of the song, before the scene was torn down";
    EXPECT_FALSE(BackgroundWork::Busy());
    // A job cut off by quitting is not reported as a failure: its finish callback is not called at
    // all.
    EXPECT_TRUE(outcome.finished.empty());
    EXPECT_FALSE(std::filesystem::exists(storage / "AutoLevel"));
}

}  // namespace
}  // namespace Quenvar::Music
