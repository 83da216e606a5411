/*
 * Checks how song lengths are found and remembered, measuring the cost as bytes read by the whole
 * process. Long songs made once per run go first to the header reader alone, then to the full file
 * reader, and header parsing is also checked on literal bytes. The last tests run a lister over
 * copies of those songs: its work is queued from wherever it posts and run by the test's own loop.
 * They compare the messages and the bytes read between a first listing, a repeat, a restart and a
 * listing after a song has changed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/host/music/DeviceMusic.h"
#include "engine/host/music/DeviceMusicLister.h"
#include "engine/host/music/Mp3FileReader.h"
#include "engine/host/music/Mp3Header.h"
#include "engine/host/music/SongFolder.h"
#include "engine/host/music/SongMemory.h"

namespace Quenvar {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Bytes this process has read from files so far, whatever read them.
std::uint64_t BytesRead() {
    // Linux keeps these counters per process. "rchar" counts bytes returned by read calls even
    // when they come from the page cache, so the figure does not depend on what the disk has
    // cached.
    std::ifstream io("/proc/self/io");
    // The file holds pairs of a name and a number, so each turn must take the number too, or the
    // next key read would be a value.
    for (std::string key; io >> key;) {
        std::uint64_t value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    return 0;
}

/// Three-minute songs of each kind a header can or cannot tell the length of, made once per run.
struct LongSongs {
    TempDir folder;
    // These paths are built from `folder`, so it must stay declared above them: members are
    // initialised in the order of their declaration.
    fs::path cbr = folder / "cbr.mp3", vbr = folder / "vbr.mp3", bare = folder / "bare.mp3",
             bareVbr = folder / "bare-vbr.mp3", cut = folder / "cut.mp3";
    static constexpr double Seconds = 180;

    LongSongs() {
        std::string tone = "sine=frequency=441:sample_rate=44100:duration=180";
        // Loud, then quiet: a varying rate.
        std::string swell = "aevalsrc=sin(2*PI*441*t)*(0.05+0.45*lt(mod(t\\,20)\\,10)):s=44100:d=180";
        SongFolder::Make(tone, {"-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k"}, cbr);
        SongFolder::Make(swell, {"-c:a", "libmp3lame", "-q:a", "4"}, vbr);
        // "-write_xing 0" leaves out the frame that counts the song's frames. At a constant rate
        // the size still gives the length; with the varying rate of the next song it does not.
        SongFolder::Make(tone, {"-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0"}, bare);
        SongFolder::Make(swell, {"-c:a", "libmp3lame", "-q:a", "4", "-write_xing", "0"}, bareVbr);
        // A download that stopped half-way: its header still counts the whole song.
        fs::copy_file(cbr, cut);
        // At a constant rate half the bytes are half the time, so this song plays for 90 seconds
        // while its header still speaks of 180.
        fs::resize_file(cut, fs::file_size(cbr) / 2);
    }
    // Made on first use and kept until the process ends, so the encoding is paid for once and the
    // temporary folder outlives the tests that copy from it.
    static const LongSongs& Get() {
        static const LongSongs songs;
        return songs;
    }
};

// Asks the header reader alone, with no scan to fall back on, so an empty result means that the
// header was not enough.
std::optional<std::int32_t> HeaderLength(const fs::path& path) {
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    auto length = Mp3Header::LengthMilliseconds(file, off_t(fs::file_size(path)));
    close(file);
    return length;
}

TEST(SongLength, TheHeaderTellsWhereItCanAndAScanOnlyWhereItMust) {
    const LongSongs& songs = LongSongs::Get();
    struct Case {
        fs::path path;
        // Empty where the header reader must give no answer at all, not even an estimate.
        std::optional<double> seconds;
    };
    for (const Case& c : {Case{songs.cbr, 180.0}, Case{songs.vbr, 180.0}, Case{songs.bare, 180.0},
                          Case{songs.bareVbr, std::nullopt}, Case{songs.cut, 90.0}}) {
        SCOPED_TRACE(c.path.filename());
        // Taken right around the call, so that reads by earlier cases are not charged to this one.
        std::uint64_t before = BytesRead();
        std::optional<std::int32_t> length = HeaderLength(c.path);
        std::uint64_t read = BytesRead() - before;
        if (!c.seconds) {
            EXPECT_FALSE(length) << "a varying rate that no header counts needs a scan";
            continue;
        }
        ASSERT_TRUE(length);
        // A frame of 1152 samples at 44100 Hz lasts about 26 ms, so 60 ms allows an error of
        // roughly two frames.
        EXPECT_NEAR(*length, *c.seconds * 1000, 60);
        // Three minutes at 128 kbit/s are 2,880,000 bytes, so this bound is about 7% of the
        // constant-rate file and rules out a full scan.
        EXPECT_LT(read, 200'000u) << "of " << fs::file_size(c.path) << " bytes";
    }

    // Whichever way the reader takes, it agrees with a scan of every frame, the encoder's padding left out.
    Mp3FileReader reader;
    std::atomic<bool> never = false;
    // The cut song is left out because its length is not the 180 seconds expected here.
    for (const fs::path& path : {songs.cbr, songs.vbr, songs.bare, songs.bareVbr}) {
        SCOPED_TRACE(path.filename());
        auto info = reader.Read(path, never);
        ASSERT_TRUE(info);
        EXPECT_NEAR(info->durationMilliseconds, LongSongs::Seconds * 1000, 60);
    }
}

TEST(SongLength, FrameHeadersReadAsTheStandardSaysAndJunkDoesNot) {
    struct Case {
        std::array<unsigned char, 4> bytes;
        int version, layer, kbps, rate, frameBytes, samples;
    };
    for (const Case& c : {Case{{0xFF, 0xFB, 0x90, 0x00}, 1, 3, 128, 44100, 417, 1152},
                          Case{{0xFF, 0xFB, 0x92, 0xC0}, 1, 3, 128, 44100, 418, 1152},
                          Case{{0xFF, 0xE3, 0x28, 0xC0}, 3, 3, 16, 8000, 144, 576},
                          Case{{0xFF, 0xFD, 0x90, 0x00}, 1, 2, 160, 44100, 522, 1152},
                          Case{{0xFF, 0xFF, 0x80, 0x00}, 1, 1, 256, 44100, 276, 384}}) {
        auto frame = Mp3Header::Parse(c.bytes.data());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->version, c.version);
        EXPECT_EQ(frame->layer, c.layer);
        EXPECT_EQ(frame->bitrateKbps, c.kbps);
        EXPECT_EQ(frame->sampleRate, c.rate);
        EXPECT_EQ(frame->bytes, c.frameBytes);
        EXPECT_EQ(frame->samples, c.samples);
    }
    // A reserved version, layer, rate or sample rate, or no sync at all.
    for (std::array<unsigned char, 4> junk : {std::array<unsigned char, 4>{0xFF, 0xEB, 0x90, 0x00},
                                              {0xFF, 0xF9, 0x90, 0x00},
                                              {0xFF, 0xFB, 0xF0, 0x00},
                                              {0xFF, 0xFB, 0x9C, 0x00},
                                              {0x49, 0x44, 0x33, 0x03}})
        EXPECT_FALSE(Mp3Header::Parse(junk.data()));
}

// Gives a test three songs, a memory file outside the music folder and a queue in place of the
// engine's dispatcher. A lister posts into the queue and List() empties it on the test's thread.
class RememberedSongs : public testing::Test {
protected:
    TempDir music, storage;
    fs::path memoryFile = storage / "devicesongs.json";
    std::mutex lock;
    std::vector<std::function<void()>> queued;

    RememberedSongs() {
        const LongSongs& songs = LongSongs::Get();
        for (const fs::path& song : {songs.cbr, songs.vbr, songs.bareVbr})
            fs::copy_file(song, music / song.filename());
    }

    // The returned function holds a pointer to the fixture and may be called from a worker, hence
    // the lock. A lister that uses it must end before the fixture does.
    DeviceMusicLister::Post Post() {
        return [this](std::function<void()> work) {
            std::lock_guard hold(lock);
            queued.push_back(std::move(work));
        };
    }
    /// Lists the music folder, running what the lister posts as frames would; with the bytes it read.
    std::pair<std::vector<std::string>, std::uint64_t> List(DeviceMusicLister& lister) {
        std::vector<std::string> messages;
        std::uint64_t before = BytesRead();
        lister.List(
            music.Path(), [&](std::string message) { messages.push_back(std::move(message)); }, memoryFile);
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while ((messages.empty() || messages.back() != "null") &&
               std::chrono::steady_clock::now() < deadline) {
            std::vector<std::function<void()>> batch;
            {
                std::lock_guard hold(lock);
                // The batch is taken under the lock but run after it is released. Work that posts
                // more work would otherwise try to lock the same mutex again, and a worker would
                // be held up while callbacks run.
                batch.swap(queued);
            }
            for (auto& work : batch) work();
            std::this_thread::sleep_for(1ms);
        }
        // The count covers whatever the process read meanwhile, the memory file and the counter
        // file included, so the bounds in the tests leave some slack.
        return {messages, BytesRead() - before};
    }
};

TEST_F(RememberedSongs, AnUnchangedSongIsNotReadAgainNotEvenAfterARestart) {
    std::uint64_t songBytes = 0;
    for (auto& entry : fs::directory_iterator(music.Path())) songBytes += entry.file_size();
    DeviceMusicLister lister{Post()};
    auto [first, firstRead] = List(lister);
    // Three songs and the closing "null".
    ASSERT_EQ(first.size(), 4u);
    ASSERT_TRUE(fs::exists(memoryFile));
    // The song with no count is scanned once; the others cost their headers and tags.
    EXPECT_LT(firstRead, fs::file_size(music / "bare-vbr.mp3") + 400'000u);

    auto [second, secondRead] = List(lister);
    EXPECT_EQ(second, first);
    EXPECT_LT(secondRead, fs::file_size(memoryFile) + 4096) << "only the memory is read, of " << songBytes;

    // A new run finds the memory in its file.
    DeviceMusicLister restarted{Post()};
    // This lister has heard of no songs itself, so low reading can come only from the stored file;
    // the bound leaves room to read that file twice.
    auto [third, thirdRead] = List(restarted);
    EXPECT_EQ(third, first);
    EXPECT_LT(thirdRead, 2 * fs::file_size(memoryFile) + 4096);

    // A song changed since is read again: the scanned one, grown by a tag at its end.
    std::ofstream(music / "bare-vbr.mp3", std::ios::app) << std::string("TAG") + std::string(125, ' ');
    auto [fourth, fourthRead] = List(restarted);
    EXPECT_EQ(fourth.size(), 4u);
    // More bytes than the file holds can only mean that the song was read through again, not taken
    // from the memory.
    EXPECT_GT(fourthRead, fs::file_size(music / "bare-vbr.mp3"));
}

TEST_F(RememberedSongs, ASongThatLeftIsForgottenAndAMemoryThatDoesNotReadIsNoHarm) {
    DeviceMusicLister lister{Post()};
    auto [first, ignored] = List(lister);
    fs::remove(music / "vbr.mp3");
    auto [second, ignored2] = List(lister);
    EXPECT_EQ(second.size(), 3u);
    std::string stored = *Files::Read(memoryFile);
    // The slash and the closing quote matter: a search for plain "vbr.mp3" would also match
    // "bare-vbr.mp3", which must still be stored.
    EXPECT_EQ(stored.find("/vbr.mp3\""), std::string::npos) << "only what the folder holds is kept";
    EXPECT_NE(stored.find("bare-vbr.mp3"), std::string::npos);

    // A wrong type inside valid JSON, text that is not JSON, and an empty file. A fresh lister
    // takes each one, since the earlier lister already knows the songs and would not depend on the
    // file.
    for (std::string damaged : {std::string("{\"version\":1,\"songs\":{\"x\":{\"size\":\"big\"}}}"),
                                std::string("not json"), std::string()}) {
        Files::ReplaceWhole(memoryFile, damaged);
        DeviceMusicLister fresh{Post()};
        auto [messages, read] = List(fresh);
        EXPECT_EQ(messages, second);
    }
}

}  // namespace
}  // namespace Quenvar
