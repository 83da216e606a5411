/*
 * Opens a video song's sound through the hook that VideoSongAudio::Connect installs in LevelAudio,
 * and checks that it is fetched from the audio server. The test asks for an id, steps frames until
 * the callback has answered, then compares the sound's length and the server's list of requests.
 */
#include "video/VideoSongAudio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/GameResourceMgr.h"
#include "gameplay/levelgen/LevelAudio.h"
#include "video/VideoSiteFixture.h"
#include "video/VideoSongMedia.h"

namespace Quenvar::Music {
namespace {

class VideoSongSound : public VideoSiteTest {
protected:
    void SetUp() override {
        if (!VideoSongMedia::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        Settings::Current().Set("API_URL", server.Url("/api"));
        VideoSongAudio::Connect(&resources);
    }
    // The hook is global and was given this fixture's resources, so it is cleared before they go.
    void TearDown() override { LevelAudio::Current() = {}; }

    GameResourceMgr resources{[](Routine routine) { Routines::Start(Owner::Forever(), routine); }};
};

TEST_F(VideoSongSound, ALevelIsMadeFromTheAudioServersCopyOfTheSong) {
    std::string beeps = VideoSongMedia::Read(VideoSongMedia::Get().BeepsMp3());
    server.Serve("/api/file-youtube/on_server", beeps);
    // A sound left in the song's own folder is not what the level is made from.
    std::filesystem::path own = StorageDir() / "MyYoutube" / "missing" / "missing.mp3";
    std::filesystem::create_directories(own.parent_path());
    std::filesystem::copy_file(VideoSongMedia::Get().BeepsMp3(), own);
    struct Case {
        const char* videoId;
        bool opens;
        const char* asked;
    };
    // The space in the last id reaches the server escaped as %20, and an id that fails still costs
    // one request.
    for (const Case& c : {Case{"on_server", true, "/api/file-youtube/on_server"},
                          Case{"missing", false, "/api/file-youtube/missing"},
                          Case{"a b", false, "/api/file-youtube/a%20b"}}) {
        SCOPED_TRACE(c.videoId);
        std::size_t asked = server.Hits();
        // Two levels: an empty optional means no answer yet, a null pointer inside it means the
        // song could not be opened.
        std::optional<std::unique_ptr<SampleSource>> opened;
        LevelAudio::Current().openVideoSong(
            c.videoId, [&](std::unique_ptr<SampleSource> song) { opened = std::move(song); });
        ASSERT_TRUE(FramesUntil([&] { return opened.has_value(); }));
        ASSERT_EQ(bool(*opened), c.opens);
        if (c.opens) {
            SampleSource& song = **opened;
            EXPECT_NEAR(double(song.Frames()) / song.SampleRate(), VideoSongMedia::BeepSeconds, 0.1);
            // Read counts frames, not samples: 1024 frames of a two-channel song need 2048 floats.
            std::vector<float> block(std::size_t(1024 * song.Channels()));
            EXPECT_EQ(song.Read(block.data(), 1024), 1024u);
        }
        auto requests = server.Asked();
        EXPECT_EQ(requests.size(), asked + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(requests.back(), c.asked);
        }
    }
}

}  // namespace
}  // namespace Quenvar::Music
