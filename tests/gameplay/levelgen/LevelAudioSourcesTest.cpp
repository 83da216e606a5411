/*
 * Runs generation jobs on a real MP3, through the audio sources that LevelAudioSources::Connect
 * installs, and compares the level file a job writes with one worked out by decoding the same file
 * directly. The fixture sets the storage folder, the dispatcher and the audio sources before any
 * job starts. Generate then runs engine frames until the finish callback has stored a result,
 * since a job reports back while frames run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/services/AsyncDispatcher.h"
#include "data/DataHooks.h"
#include "data/level/LevelFile.h"
#include "engine/Background.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/host/music/SongFolder.h"
#include "engine/io/Files.h"
#include "gameplay/levelgen/LevelAudioSources.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/LevelCreator.h"
#include "gameplay/levelgen/SongAnalysis.h"
#include "gameplay/levelgen/SyntheticSongs.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

using namespace std::chrono_literals;

/// Twenty seconds of stereo beeps, one each half second, in a file whose name is not UTF-8.
const std::filesystem::path& BeatFile() {
    // Encoded once, on first use, and shared by the tests after that. The folder is static too, so
    // it outlives the lambda and the path stays good.
    static const std::filesystem::path file = [] {
        static TempDir folder;
        // In UTF-8 the byte 0xE9 announces a three-byte sequence, which the space after it cannot
        // continue.
        auto path = folder / "caf\xe9 beat.mp3";
        // The lt(mod(t, 0.5), 0.06) factor is 1 for the first 0.06 s of each half second and 0 for
        // the rest, so 20 s hold 40 beeps, at 440 Hz on the left and 660 Hz on the right. The
        // commas are escaped because a bare one separates filters.
        SongFolder::Make(
            "aevalsrc=sin(2*PI*440*t)*lt(mod(t\\,0.5)\\,0.06)|sin(2*PI*660*t)*lt(mod(t\\,0.5)\\,0.06)"
            ":s=44100:d=20",
            {"-c:a", "libmp3lame", "-b:a", "160k"}, path);
        return path;
    }();
    return file;
}

class RealAudio : public EngineFixture, public testing::Test {
protected:
    RealAudio() {
        Data::DataHooks::Current().storageDir = storage.Path();
        auto core = SceneObject::Create("QGameCore");
        core->KeepAcrossLoads();
        AsyncDispatcher::CreateInstance(*core);
        LevelAudioSources::Connect();
    }
    ~RealAudio() override { LevelAudio::Current() = {}; }

    /// Runs one job for the file named by `pathText` to its end: the song, or nothing.
    std::optional<SongRecord> Generate(const std::string& pathText) {
        Data::LibrarySongData song;
        song.ID = 5;
        song.Path = pathText;
        // The outer optional says whether the job has ended, the inner one whether it gave a song.
        // One level alone could not tell a failed job from one still running.
        std::optional<std::optional<SongRecord>> finished;
        LevelCreator creator;
        creator.GenerateLevel(
            song, [](float) {}, [&](std::optional<SongRecord> result) { finished = std::move(result); }, 2.0f,
            25);
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!finished && std::chrono::steady_clock::now() < deadline) {
            Engine::RunFrame(1.0 / 60);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(finished) << "every job ends";
        return finished.value_or(std::nullopt);
    }

    TempDir storage;
};

TEST_F(RealAudio, AFileDecodesAtItsOwnRateAndGivesTheNotesOfItsDecodedSamples) {
    auto result = Generate(DeviceMusic::PathText(BeatFile()));
    ASSERT_TRUE(result) << "the path's text leads back to a file whose name is not UTF-8";

    // What the engine's decoder gives for the whole file, analysed apart from the job.
    auto clip = AudioClip::FromFile(BeatFile());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // 882000 frames are not a whole number of MP3 frames of 1152 samples, so an untrimmed decode
    // would come out longer.
    EXPECT_EQ(clip->Frames(), 20 * 44100) << "the encoder's padding is trimmed";
    Testing::TestSong decoded(clip->Samples(), clip->SampleRate(), clip->Channels());
    // The threshold, the window and the id 5 must match what Generate passes, or the two levels
    // would differ.
    SpectralFluxAnalyzer analyzer(2.0f, 25);
    SongAnalysis::Analyse(decoded, analyzer, [](float) { return true; });
    auto expected = LevelBuilder::GenerateLevel(analyzer.spectralFluxSamples, float(clip->Length()), 5);

    auto written = LevelFile::Parse(Files::Read(storage / "AutoLevel" / "5.json").value_or(""));
    ASSERT_TRUE(written);
    EXPECT_EQ(written, expected);
    EXPECT_GE(written->noteData.size(), 30u) << "about one note a beep";
}

TEST_F(RealAudio, FilesThatAreNoSongEndTheJobWithNothing) {
    TempDir folder;
    Files::ReplaceWhole(folder / "notes.mp3", "These are not the songs you are looking for.\n");
    Files::ReplaceWhole(folder / "empty.mp3", "");
    std::string song = *Files::Read(BeatFile());
    // At 160 kbit/s, 3000 bytes are at most about 0.15 s, which ends before the second beep at 0.5
    // s.
    Files::ReplaceWhole(folder / "cut.mp3", song.substr(0, 3000));
    for (const char* name : {"notes.mp3", "empty.mp3", "cut.mp3", "missing.mp3"}) {
        EXPECT_FALSE(Generate((folder / name).string())) << name;
        EXPECT_FALSE(std::filesystem::exists(storage / "AutoLevel" / "5.json")) << name;
    }
}

}  // namespace
}  // namespace Quenvar::Music
