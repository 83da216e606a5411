/*
 * Plays real media through a VideoPlayer by running engine frames of 1/60 s, and checks its clock,
 * pictures, sound, events and decoder programs. The fixture puts the player on an object and
 * counts its events; a test gives it an address and a command, then runs frames until a condition
 * holds. Engine time moves by frames while the decoders work in real time, so a short sleep goes
 * before each frame. Limits given in seconds are therefore engine time, not time on the wall.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include "engine/Background.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/TestVideo.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        if (!TestVideo::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        media = &TestVideo::Get();
        object = SceneObject::Create("Video");
        player = object->Add<VideoPlayer>();
        // The callbacks hold the fixture's address and only record, so a test can tell an event
        // that came twice from one that came once.
        player->OnPrepared([this] { ++prepared; });
        player->OnEnd([this] { ++ends; });
        player->OnError([this](const std::string& message) { errors.push_back(message); });
    }

    /// Frames of 1/60 s, each after a little real time so that the decoders keep up, until `done` holds or
    /// `seconds` of frames have passed. Whether it came to hold.
    template <class Done>
    bool RunUntil(Done done, double seconds = 10) {
        // 10 s makes 600 frames, which take at least 2.4 s of real time with 4 ms of sleep each.
        for (int i = 0; i < int(seconds * 60); ++i) {
            // Asked before each frame, so a condition that already holds runs none. Some tests
            // also gather data in it and rely on being called once between frames.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            Engine::RunFrame(1.0 / 60);
        }
        return done();
    }
    void RunFrames(int count) {
        // A condition that never holds uses up the whole limit: 30 frames are 0.5 s, which
        // RunUntil turns back into 30.
        RunUntil([] { return false; }, count / 60.0);
    }
    void Open(const std::filesystem::path& file) { player->SetUrl(file.string()); }

    // Declared before the object and the player, so that it is destroyed after them.
    EngineFixture engine;
    const TestVideo* media = nullptr;
    Ref<SceneObject> object;
    Ref<VideoPlayer> player;
    int prepared = 0;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparingTellsTheSizeLengthAndRate) {
    Open(media->Video());
    player->Prepare();
    // Prepare returns before the answer is in; the work counts as busy until then.
    EXPECT_TRUE(BackgroundWork::Busy());
    ASSERT_TRUE(RunUntil([&] { return player->IsPrepared(); }));
    EXPECT_FALSE(BackgroundWork::Busy());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->Width(), TestVideo::Width);
    EXPECT_EQ(player->Height(), TestVideo::Height);
    EXPECT_EQ(player->FrameRate(), TestVideo::Rate);
    // 2 s at 10 frames a second.
    EXPECT_EQ(player->FrameCount(), 20);
    EXPECT_NEAR(player->Length(), TestVideo::Seconds, 0.05);
    EXPECT_TRUE(player->HasAudio());
    EXPECT_EQ(player->GetTexture().Width(), TestVideo::Width);
    EXPECT_FALSE(player->IsPlaying());
    // -1 stands for no picture shown yet; preparing alone neither plays nor shows the first one.
    EXPECT_EQ(player->Frame(), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, PlayingShowsEachPictureInTurnAsTheClockReachesIt) {
    Open(media->Video());
    // Play with no Prepare before it prepares by itself, and the player counts as playing from
    // this moment, before there is a picture.
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    struct Shown {
        std::int64_t frame;
        double time;
    };
    std::vector<Shown> shown;
    std::optional<Image> first, later;
    std::int64_t seen = 0;
    ASSERT_TRUE(RunUntil([&] {
        // A picture lasts about six engine frames, so the running count is compared to record each
        // picture once.
        if (player->FramesShown() != seen) {
            seen = player->FramesShown();
            shown.push_back({player->Frame(), player->Time()});
            if (!first) first = player->GetTexture().Pixels();
            // Picture 8 is due at 0.8 s, before the run stops at 1.0, and far enough from the
            // first for the motion to show.
            if (player->Frame() == 8) later = player->GetTexture().Pixels();
        }
        return player->Time() >= 1.0;
    }));
    EXPECT_EQ(prepared, 1);
    // Pictures 0 to 9 are due by 1.0 s, so nine leaves room for one that was skipped on a slow
    // machine.
    ASSERT_GE(shown.size(), 9u);
    EXPECT_EQ(shown[0].frame, 0);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].frame, shown[i - 1].frame);
        EXPECT_GE(shown[i].time, shown[i - 1].time);
        // The picture shown is the one of the clock's time.
        EXPECT_NEAR(double(shown[i].frame) / TestVideo::Rate, shown[i].time, 0.1);
    }

    // A real picture: opaque and colourful, and moving.
    ASSERT_TRUE(first && later);
    // Every tenth pixel both ways gives 32 * 24 = 768 samples; a blank or flat picture would yield
    // only a few colours.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < first->height; y += 10)
        for (int x = 0; x < first->width; x += 10) {
            // Four bytes a pixel, with alpha last.
            const std::uint8_t* pixel = first->Row(y) + x * 4;
            EXPECT_EQ(pixel[3], 255);
            colours.insert(std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2]);
        }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_NE(first->rgba, later->rgba);
}

TEST_F(VideoPlayerTest, PausingHoldsTimeAndPictureUntilPlayGoesOn) {
    Open(media->Video());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->Time() >= 0.5; }));
    player->Pause();
    EXPECT_TRUE(player->IsPaused());
    EXPECT_FALSE(player->IsPlaying());
    double held = player->Time();
    auto shown = player->FramesShown();
    // Half a second of engine time, in which a running clock would have brought about five more
    // pictures.
    RunFrames(30);
    // Compared exactly: a paused clock may not creep at all.
    EXPECT_EQ(player->Time(), held);
    EXPECT_EQ(player->FramesShown(), shown);

    player->Play();
    // 12 / 60 = 0.2 s, two pictures' worth. Time goes on from where it was held, with nothing
    // added for the pause.
    RunFrames(12);
    EXPECT_NEAR(player->Time(), held + 0.2, 0.02);
    EXPECT_GT(player->FramesShown(), shown);
}

TEST_F(VideoPlayerTest, SeekingShowsThePictureOfTheNewTimePlayingOrPaused) {
    Open(media->Video());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->Time() >= 0.3; }));
    struct Seek {
        double to;
        bool paused;
        // The time sought times the rate of 10: 1.2 s is picture 12.
        std::int64_t frame;
    };
    // Forward and back while playing, then the same while paused. Nothing calls Play again, so the
    // player stays paused from the third seek on.
    for (auto seek : {Seek{1.2, false, 12}, Seek{0.2, false, 2}, Seek{1.5, true, 15}, Seek{0.5, true, 5}}) {
        if (seek.paused) player->Pause();
        // Taken before the seek, so that the wait below ends only with a picture shown after it.
        auto shown = player->FramesShown();
        player->SetTime(seek.to);
        // The decoder restarts for a seek: on a loaded machine its first picture can take a while.
        ASSERT_TRUE(RunUntil([&] { return player->FramesShown() > shown; }, 10)) << seek.to;
        if (seek.paused) {
            EXPECT_EQ(player->Frame(), seek.frame) << seek.to;
            EXPECT_NEAR(player->Time(), seek.to, 0.05) << seek.to;
        } else {
            // Playing, the clock may have moved on a frame by the time the picture shows.
            EXPECT_GE(player->Frame(), seek.frame) << seek.to;
            EXPECT_LE(player->Frame(), seek.frame + 1) << seek.to;
            EXPECT_NEAR(player->Time(), seek.to, 0.15) << seek.to;
        }
        EXPECT_EQ(player->IsPlaying(), !seek.paused) << seek.to;
    }
    // Paused, it stays on the picture sought.
    RunFrames(20);
    EXPECT_EQ(player->Frame(), 5);
    EXPECT_EQ(player->Time(), 0.5);
}

TEST_F(VideoPlayerTest, TheEndIsToldOnceAndTheLastPictureStays) {
    Open(media->Video());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    // A further second of frames, in which a repeated end would be counted.
    RunFrames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    // The last of 20 pictures is number 19.
    EXPECT_EQ(player->Frame(), player->FrameCount() - 1);
    EXPECT_NEAR(player->Time(), player->Length(), 0.05);

    // Playing again starts over.
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->Frame() < 5; }, 10));
    EXPECT_LT(player->Time(), 0.5);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsOverAndTellsEachEnd) {
    Open(media->Video());
    player->SetLooping(true);
    player->Play();
    bool wentBack = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looks only between the first end and the second. Frame 0 or later is asked for
            // because -1 would be no picture at all.
            if (ends == 1 && player->Frame() >= 0 && player->Frame() < 5) wentBack = true;
            return ends == 2;
        },
        15));
    EXPECT_TRUE(wentBack);
    // Still playing after two ends, unlike a video that does not loop.
    EXPECT_TRUE(player->IsPlaying());
}

/// The mix as a WAV of 32-bit float stereo: its left channel.
std::vector<float> LeftChannel(const std::filesystem::path& file) {
    std::string bytes = Files::Read(file).value();
    auto data = bytes.find("data");
    EXPECT_NE(data, std::string::npos);
    std::vector<float> left;
    // Skips the chunk's four-letter name and four-byte size. Each step is one pair of 4-byte
    // floats, left then right, and a cut-off pair at the end is left out.
    for (std::size_t at = data + 8; at + 8 <= bytes.size(); at += 8) {
        float sample;
        // Copied bytewise because the position in the string need not be aligned for a float.
        std::memcpy(&sample, bytes.data() + at, 4);
        left.push_back(sample);
    }
    return left;
}

TEST_F(VideoPlayerTest, TheSoundPlaysWholeWithNoGapsBetweenItsPieces) {
    TempDir folder;
    auto& audio = AudioSystem::Current();
    // Started before Play, so that the very first sound is in the mix.
    ASSERT_TRUE(audio.GetMixer().StartRecording(folder / "mix.wav"));
    Open(media->Video());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    RunFrames(10);
    audio.GetMixer().StopRecording();
    RunFrames(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    auto left = LeftChannel(folder / "mix.wav");
    constexpr float Heard = 0.01f;
    auto first = std::find_if(left.begin(), left.end(), [&](float s) { return std::abs(s) > Heard; });
    // Searching from the back and taking base() gives the place just past the last heard sample,
    // so first to last is a half-open range.
    auto last = std::find_if(left.rbegin(), left.rend(), [&](float s) { return std::abs(s) > Heard; }).base();
    // A silent mix would put `first` at the end and `last` at the start; stopping here keeps the
    // loop and the divisions below off such a range.
    ASSERT_LT(first, last);
    double rate = AudioSystem::SampleRate;
    EXPECT_NEAR(double(last - first) / rate, TestVideo::Seconds, 0.1);

    // A tone crosses zero in a sample or two; a gap between pieces would be a run of silence.
    std::size_t quiet = 0, longestQuiet = 0;
    int crossings = 0;
    for (auto sample = first; sample != last; ++sample) {
        // The length of the current quiet run, back to 0 at the first louder sample.
        quiet = std::abs(*sample) < 1e-3f ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
        // Counts only upward crossings, one per cycle: 2 s of 440 Hz give about 880.
        if (sample != first && *(sample - 1) < 0 && *sample >= 0) ++crossings;
    }
    EXPECT_LT(longestQuiet, 8u);
    EXPECT_NEAR(crossings / (double(last - first) / rate), TestVideo::ToneFrequency, 5);
}

TEST_F(VideoPlayerTest, AVideoWithoutSoundPlaysByTheSameClock) {
    Open(media->Silent());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->Frame() >= 3; }));
    EXPECT_FALSE(player->HasAudio());
    // Half a second more, so that the picture and the clock would have time to drift apart.
    RunFrames(30);
    EXPECT_NEAR(double(player->Frame()) / TestVideo::Rate, player->Time(), 0.1);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
}

TEST_F(VideoPlayerTest, WhatCannotBePlayedFailsCleanly) {
    // Taken from a folder that exists, so only the file itself is missing.
    std::string missing = (std::filesystem::path(media->Video()).parent_path() / "missing.mp4").string();
    for (std::string address :
         {missing, std::string("ftp://127.0.0.1/clip.mp4"), media->NotAVideo().string(), std::string()}) {
        // One player goes through all the addresses, so a failure must leave it fit to take the
        // next.
        errors.clear();
        player->SetUrl(address);
        player->Play();
        ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }, 3)) << address;
        // The wait ends at the first error; these frames would bring out a second.
        RunFrames(5);
        EXPECT_EQ(errors.size(), 1u) << address;
        EXPECT_FALSE(player->IsPrepared()) << address;
        EXPECT_FALSE(player->IsPlaying()) << address;
        EXPECT_EQ(RunningDecoders(), 0) << address;
    }
    EXPECT_EQ(prepared, 0);
}

/// A playlist of one segment, as streaming sites serve them.
std::string Playlist(const std::string& segment) {
    // The end mark makes it a finished video, not a live stream whose playlist is asked for again.
    return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\n" +
           segment + "\n#EXT-X-ENDLIST\n";
}

TEST_F(VideoPlayerTest, AVideoOverHttpPlaysButCannotLeadToALocalFile) {
    httplib::Server server;
    server.set_mount_point("/media", media->Video().parent_path().string());
    auto serve = [&](const char* path, std::string playlist) {
        // The playlist is captured by value, because the handler runs on the server's threads
        // after `serve` has returned.
        server.Get(path, [playlist](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(playlist, "application/vnd.apple.mpegurl");
        });
    };
    // A relative name resolves against the playlist's own address, so the segment comes from
    // /media/clip.ts.
    serve("/media/streamed.m3u8", Playlist("clip.ts"));
    // Names the same segment by its local path. It is playable, so only the refusal to open a
    // local file can make this one fail.
    serve("/media/local.m3u8", Playlist("file://" + media->Segment().string()));
    // The system picks a free port, so test runs side by side do not collide.
    int port = server.bind_to_any_port("127.0.0.1");
    // The call blocks until server.stop(), hence the thread of its own.
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto url = [&](const char* path) { return fmt::format("http://127.0.0.1:{}/media/{}", port, path); };

    for (const char* path : {"clip.mp4", "streamed.m3u8"}) {
        player->SetUrl(url(path));
        player->Play();
        // Expected, not asserted: leaving the test early would destroy a thread not yet joined,
        // which ends the whole test program.
        EXPECT_TRUE(RunUntil([&] { return player->Frame() >= 5; })) << path;
        EXPECT_TRUE(errors.empty()) << path;
    }

    // A remote playlist may name a file on this machine; the decoders may not open it.
    player->SetUrl(url("local.m3u8"));
    player->Play();
    EXPECT_TRUE(RunUntil([&] { return !errors.empty(); }, 5));
    EXPECT_FALSE(player->IsPrepared());

    // The order matters: the player lets go of the server, the stop makes the listener return, and
    // only then can the join finish.
    player->Stop();
    server.stop();
    listener.join();
}

TEST_F(VideoPlayerTest, WithoutTheProgramInstalledPlayingFailsCleanly) {
    // Copied into a string, since setenv may invalidate the pointer that getenv gave.
    std::string path = std::getenv("PATH");
    setenv("PATH", "/nonexistent", 1);
    Open(media->Video());
    player->Play();
    // PATH belongs to the whole process, so it is put back at once for the later tests. The failed
    // start must therefore happen within Play itself.
    setenv("PATH", path.c_str(), 1);
    RunFrames(2);
    // Asserted, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ffprobe"), std::string::npos) << errors[0];
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, NoDecoderOutlivesThePlayer) {
    Open(media->Video());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->FramesShown() > 0; }));
    // The picture's decoder at least is held up, waiting for its frames to be taken.
    EXPECT_GE(RunningDecoders(), 1);
    // The fixture still holds references to the object and the player, so it is the destroying
    // that must end the decoders, not the last reference going. No frame runs before the count.
    object->Destroy();
    EXPECT_EQ(RunningDecoders(), 0);

    // Nor a probe that is still under way.
    auto other = SceneObject::Create("Other")->Add<VideoPlayer>();
    other->SetUrl(media->Video().string());
    other->Prepare();
    // Follows Prepare with no frame between, so the probe's answer has not been taken up yet.
    other->Object().Destroy();
    EXPECT_EQ(RunningDecoders(), 0);
    EXPECT_FALSE(BackgroundWork::Busy());
}

}  // namespace
}  // namespace Quenvar
