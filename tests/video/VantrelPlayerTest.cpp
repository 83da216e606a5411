/*
 * Plays a test clip through a Vantrel player and compares what its events report with what its
 * video and sound sources do. SetUp hooks the events to four lists, the tests start playback and
 * step frames with Until, and the checks then read those lists together with the player's state.
 * Two tests use local files; two go through the base fixture's loopback server, where a watch page
 * names the streams to choose from. The steps list keeps the order of events, so it is compared as
 * a whole.
 */
#include "video/Vantrel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/services/GameResourceMgr.h"
#include "engine/io/Files.h"
#include "engine/video/Process.h"
#include "engine/video/TestVideo.h"
#include "video/VideoSiteFixture.h"

namespace Quenvar::Music::Vantrel {
namespace {

class VantrelPlayer : public VideoSiteTest {
protected:
    void SetUp() override {
        // A skip here leaves vantrel null, and gtest still runs TearDown, which is why TearDown
        // checks it.
        if (!TestVideo::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        media = &TestVideo::Get();
        vantrel = SceneObject::Create("VideoPlayer")->Add<Vantrel>();
        vantrel->UseResources(&resources);
        vantrel->OnVideoLoad.Add([this] { steps.push_back("load"); });
        vantrel->YoutubeVideoStarting.Add(
            [this](const std::string& url) { steps.push_back("starting " + url); });
        vantrel->OnVideoPlay.Add([this] { steps.push_back("play"); });
        vantrel->PlayDone.Add([this] { steps.push_back("done"); });
        vantrel->OnVideoPause.Add([this](bool playing) { pauses.push_back(playing); });
        vantrel->OnVideoPlayProgress.Add([this](float value) { progress.push_back(value); });
        vantrel->OnErrorShown.Add([this](const std::string& message) { errors.push_back(message); });
    }
    void TearDown() override {
        if (vantrel) vantrel->Object().Destroy();
    }

    /// Frames with a little real time each, so that the decoders keep up.
    template <class Done>
    bool Until(Done done, double seconds = 10) {
        // The limit counts frames, not clock time: 10 seconds gives 600 turns, each with a 4 ms
        // sleep plus the frame's own work.
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            Frame();
        }
        return done();
    }

    /// Three seconds of tone as Ogg Vorbis: a video's sound in a file of its own.
    std::filesystem::path Tone() {
        std::filesystem::path file = StorageDir() / "tone.ogg";
        std::filesystem::create_directories(file.parent_path());
        auto process = Process::Start({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       "sine=frequency=440:sample_rate=48000", "-t", "3", "-c:a", "libvorbis",
                                       file.string()});
        // An empty path covers both a process that did not start and an encoder that failed, and
        // the caller skips its test on it.
        if (!process || process->Wait() != 0) return {};
        return file;
    }

    const TestVideo* media = nullptr;
    // Declared before vantrel, which is given its address, so it outlives that reference; TearDown
    // destroys the object earlier still.
    GameResourceMgr resources{[](Routine routine) { Routines::Start(Owner::Forever(), routine); }};
    Ref<Vantrel> vantrel;
    std::vector<std::string> steps;
    std::vector<bool> pauses;
    std::vector<float> progress;
    std::vector<std::string> errors;
};

TEST_F(VantrelPlayer, ALocalVideoPlaysToItsEndWithProgressEndingAtOneOnce) {
    std::string video = media->Video().string();
    vantrel->Play(video, "", true, false);

    ASSERT_TRUE(Until([&] { return !steps.empty() && steps.back() == "done"; }));
    // After the done event the player is reset, and its frame number is then -1; one second, 60
    // frames, is allowed for that.
    ASSERT_TRUE(Until([&] { return vantrel->videoPlayer->Frame() == -1; }, 1));
    // Once reset, the standing video reports nothing more.
    std::size_t reported = progress.size();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(progress.size(), reported);

    EXPECT_EQ(steps, (std::vector<std::string>{"load", "starting " + video, "play", "done"}));
    // Starting playback raises this event once with false, and reaching the end adds no other.
    EXPECT_EQ(pauses, std::vector<bool>{false});
    ASSERT_GE(progress.size(), 10u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(errors.empty());

    // The last picture stays until the next play, which clears it first: here one with nothing to play.
    auto shows = [&] {
        const std::vector<std::uint8_t>& rgba = vantrel->videoPlayer->GetTexture().Pixels().rgba;
        return std::any_of(rgba.begin(), rgba.end(), [](std::uint8_t byte) { return byte != 0; });
    };
    ASSERT_TRUE(vantrel->videoPlayer->GetTexture());
    EXPECT_TRUE(shows());
    // Four steps remain after this call, so an empty address clears the picture without raising
    // load or play.
    vantrel->Play("", "", true, false);
    EXPECT_FALSE(shows());
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(VantrelPlayer, ResumingPutsPictureAndSeparateSoundAtTheSameTime) {
    std::filesystem::path tone = Tone();
    if (tone.empty()) GTEST_SKIP() << "ffmpeg cannot write Ogg Vorbis";
    vantrel->Play(media->Video().string(), tone.string(), true, true);
    AudioSource& sound = vantrel->audioSource->Source();
    // Half a second in, a resume that began again from zero would miss the stopped time by far
    // more than 0.05.
    ASSERT_TRUE(Until([&] { return sound.IsPlaying() && vantrel->videoPlayer->Time() > 0.5; }));

    vantrel->Pause(false);
    double stoppedAt = vantrel->videoPlayer->Time();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(vantrel->IsPlaying());
    EXPECT_FALSE(sound.IsPlaying());

    // The argument says whether to play: false stopped both sources above, true starts them again,
    // and OnVideoPause passes on the same value.
    vantrel->Pause(true);
    EXPECT_TRUE(vantrel->IsPlaying());
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_NEAR(vantrel->videoPlayer->Time(), stoppedAt, 0.05);
    EXPECT_NEAR(sound.Time(), vantrel->videoPlayer->Time(), 0.05);
    EXPECT_EQ(pauses, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(vantrel->paused);
}

TEST_F(VantrelPlayer, ASiteVideoPlaysItsBestMp4StreamWithPictureAndSound) {
    server.Serve("/media/clip.mp4", *Files::Read(media->Video()));
    // Of the three streams just the 240 one is both MP4 and served over HTTP: the 1080 one is WebM
    // and the 2160 one is a file address. Doubled braces are single ones after fmt::format.
    server.Serve("/site/watch", fmt::format(R"(<script>var player = {{"streamingData": {{"formats": [
        {{"url": "{}", "mimeType": "video/mp4", "height": 240}},
        {{"url": "{}", "mimeType": "video/webm", "height": 1080}},
        {{"url": "file://{}", "mimeType": "video/mp4", "height": 2160}}]}}}};</script>)",
                                            server.Url("/media/clip.mp4"), server.Url("/media/big.webm"),
                                            media->Video().string()));

    vantrel->Play("https://site.test/watch?v=vid_1&t=3", "", false, false);

    ASSERT_TRUE(Until([&] { return vantrel->videoPlayer->Frame() >= 3; }));
    EXPECT_EQ(vantrel->videoPlayer->Url(), server.Url("/media/clip.mp4"));
    // The link's id is cut out for the request: v=vid_1&t=3 is asked for as v=vid_1, without the
    // time.
    EXPECT_EQ(server.Asked().at(0), "/site/watch?v=vid_1");
    EXPECT_EQ(steps,
              (std::vector<std::string>{"load", "starting https://site.test/watch?v=vid_1&t=3", "play"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(VantrelPlayer, ASiteVideoWithoutAnMp4StreamFailsWithItsMessage) {
    server.Serve("/site/watch", R"(<script>var p = {"streamingData": {"formats": [
        {"url": "https://media.test/v.webm", "mimeType": "video/webm", "height": 720}]}};</script>)");

    vantrel->Play("vid2", "", false, false);

    ASSERT_TRUE(Until([&] { return !errors.empty(); }, 3));
    EXPECT_EQ(errors, std::vector<std::string>{"No supported streams in youtube video 'vid2'"});
    // load and play are reported here too; starting is not, as no stream was chosen.
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "play"}));
    EXPECT_FALSE(vantrel->IsPlaying());
}

}  // namespace
}  // namespace Quenvar::Music::Vantrel
