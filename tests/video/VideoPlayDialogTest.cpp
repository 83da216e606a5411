/*
 * Runs the video window through its life against a loopback site: shown, playing, paused,
 * restarted, repeated, closed, dragged, and failing with a notice. Show builds the window and
 * hands its player a sound loader before playback begins, Until then steps frames and HTTP
 * answers, and the checks read both the visible buttons and the player underneath. The window is
 * one shared instance and some settings are static, so the fixture's destructor puts them back for
 * the next test.
 */
#include "video/VideoPlayDialog.h"

#include <gtest/gtest.h>

#include <thread>

#include "../dialogs/DialogFixture.h"
#include "core/services/GameResourceMgr.h"
#include "data/DataHooks.h"
#include "dialogs/CongratulationDialog.h"
#include "engine/anim/AnimComponents.h"
#include "engine/net/Http.h"
#include "engine/ui/UiImage.h"
#include "engine/video/VideoComponents.h"
#include "engine/video/VideoPlayer.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "video/VideoPlayDialogUI.h"
#include "video/VideoSiteComponents.h"
#include "video/VideoSongMedia.h"
#include "video/YoutubeVideoDragger.h"

namespace Quenvar::Music {
namespace {

/// The video window over an empty screen, its site on a loopback server that serves the test clip.
class VideoWindow : public Dialogs {
protected:
    VideoWindow() {
        RegisterAnimComponents();
        RegisterVideoComponents();
        RegisterVideoSiteComponents();
        Settings::Current().Set("VIDEO_SITE_URL", server.Url("/site"));
        Data::DataHooks::Current().storageDir = storage.Path();
    }
    // The body runs before the members are destroyed, so the view goes while the server, the
    // storage and the resources lent to its player still exist.
    ~VideoWindow() override {
        if (window.View()) window.View()->Root()->Destroy();
        Frame();
        VideoPlayDialog::playOnline = Constant::PLAY_YOUTUBE_ONLINE;
        Data::DataHooks::Current() = {};
    }
    void SetUp() override {
        if (!VideoSongMedia::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        server.Serve("/site/watch", VideoSongMedia::WatchPage(server, "vid_1"));
    }

    /// Frames with a little real time each, so that requests and decoders keep up.
    template <class Done>
    bool Until(Done done, double seconds = 10) {
        // A turn also polls HTTP, so answers to requests arrive while waiting; 10 seconds means
        // 600 turns, not ten seconds by the clock.
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            Frame();
            ::Quenvar::Http::Current().Poll();
        }
        return done();
    }

    static std::shared_ptr<YoutubeVideoModel> Song(bool made = false) {
        Data::YoutubeSongData song;
        song.ID = 7;
        song.vId = "vid_1";
        song.ti = "Morning Mood";
        song.ar = "Grieg Channel";
        return std::make_shared<YoutubeVideoModel>(song, nullptr, YoutubeVideoModel::MakeLevelSuccess{}, made,
                                                   YoutubeTabEvent::MyList);
    }

    /// Builds the window, with its sound files loaded here, and shows `song` in it.
    void Show(const std::shared_ptr<YoutubeVideoModel>& song) {
        // Split from ShowDialog so that the player exists, and can be given its resources, before
        // anything plays. A failed assertion here leaves this helper but not the test that called
        // it.
        window.InitDialog(song);
        ASSERT_TRUE(window.View());
        View().Player()->UseResources(&resources);
        window.ShowDialog(song);
    }

    VideoPlayDialogUI& View() { return *window.View(); }
    VideoPlayer& Player() { return *View().Player()->videoPlayer; }
    bool ShowsButton(std::string_view name) { return bool(Showing(window.View(), name)); }
    // A started player that has no picture yet does not count as playing.
    bool Playing() { return Player().IsPlaying() && Player().FramesShown() > 0; }

    LoopbackServer server;
    TempDir storage;
    GameResourceMgr resources{[](Routine routine) { Routines::Start(Owner::Forever(), routine); }};
    VideoPlayDialog& window = VideoPlayDialog::GetInstance();
};

TEST_F(VideoWindow, ASiteVideoPlaysPausesResumesAndRestartsFromItsEnd) {
    EXPECT_FALSE(window.Active());
    Show(Song());
    ASSERT_TRUE(window.Active());
    Frame();
    EXPECT_TRUE(ShowsButton("LoadingImg"));
    EXPECT_FALSE(ShowsButton("PauseVideoBtn"));
    EXPECT_EQ(View().Root()->FindPath("Popup/Title/Text")->Get<Label>()->Text(), "Morning Mood");
    EXPECT_EQ(View().Root()->FindPath("Popup/Chanel/Text")->Get<Label>()->Text(), "Grieg Channel");

    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_EQ(Player().Url(), server.Url("/media/vid_1.mp4"));
    EXPECT_FALSE(ShowsButton("LoadingImg"));
    ASSERT_TRUE(ShowsButton("VideoRenderer"));
    // The window shows the player's own picture, which it writes each frame.
    auto renderer = View().Root()->Find("VideoRenderer")->Get<UiImage>();
    EXPECT_EQ(renderer->GetSprite().texture, Player().GetTexture());
    EXPECT_TRUE(ShowsButton("PauseVideoBtn"));
    EXPECT_FALSE(ShowsButton("PlayVideoBtn"));

    TapButton(window.View(), "PauseVideoBtn");
    EXPECT_FALSE(Player().IsPlaying());
    double stoodAt = Player().Time();
    EXPECT_TRUE(ShowsButton("PlayVideoBtn"));
    EXPECT_FALSE(ShowsButton("PauseVideoBtn"));
    RunFor(0.5);
    // Exact equality is meant: a paused player does not move on at all in half a second.
    EXPECT_DOUBLE_EQ(Player().Time(), stoodAt);

    TapButton(window.View(), "PlayVideoBtn");
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_NEAR(Player().Time(), stoodAt, 0.05);

    // At the end the bar is full and only restart and close are offered.
    ASSERT_TRUE(Until([&] { return ShowsButton("RestartVideoBtn"); }));
    auto bar = View().Root()->Find("PlayTimeSlider")->Get<UiImage>();
    EXPECT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_FALSE(ShowsButton("PauseVideoBtn"));
    EXPECT_FALSE(ShowsButton("PlayVideoBtn"));

    TapButton(window.View(), "RestartVideoBtn");
    // Waiting for 0.2 proves that time moves again, and the 1.5 limit below that it moves from the
    // beginning.
    ASSERT_TRUE(Until([&] { return Player().IsPlaying() && Player().Time() > 0.2; }));
    EXPECT_LT(Player().Time(), 1.5);
    EXPECT_LT(bar->FillAmount(), 1.0f);
    EXPECT_FALSE(ShowsButton("RestartVideoBtn"));
}

TEST_F(VideoWindow, ClosingStopsTheVideoAndRepeatOnlyReachesAShownWindow) {
    // Before the window was ever shown, nothing is built to change.
    window.SetVideoRepeat(true);
    EXPECT_FALSE(window.Active());
    EXPECT_FALSE(window.View() && window.View()->IsBuilt());

    auto song = Song();
    Show(song);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    window.SetVideoRepeat(true);
    EXPECT_TRUE(Player().IsLooping());
    // The window holds the same model as the test, so the repeat setting can be seen in the song's
    // data as well as in the player.
    EXPECT_TRUE(song->videoData.Loop);

    TapButton(window.View(), "CloseVideoBtn");
    EXPECT_FALSE(window.Active());
    EXPECT_FALSE(Player().IsPlaying());
    // The first wait lets a frame already on its way come out; the count taken after it must then
    // stand still.
    RunFor(0.3);
    std::int64_t shown = Player().FramesShown();
    RunFor(0.3);
    EXPECT_EQ(Player().FramesShown(), shown);

    window.SetVideoRepeat(false);
    // With the window closed the call changes nothing, so the song keeps the true set earlier.
    EXPECT_TRUE(song->videoData.Loop);
}

TEST_F(VideoWindow, AVideoThatCannotPlayTellsThePlayerAndClosesOnOK) {
    server.Set("/site/watch", {404, "gone"});
    Show(Song());
    auto& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);
    ASSERT_TRUE(Until([&] { return notice.IsShowing(); }));
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("recheck_network"));
    TapButton(notice.View(), "OKButton");
    EXPECT_FALSE(window.Active());
}

TEST_F(VideoWindow, AMadeSongPlaysItsOwnFilesOfflineAndAMissingSoundEndsInANotice) {
    VideoPlayDialog::playOnline = false;
    std::filesystem::path sound = storage.Path() / "vid_1.mp3";
    // A copy, because the test deletes this file later and the clip set is shared.
    std::filesystem::copy_file(VideoSongMedia::Get().BeepsMp3(), sound);
    auto song = Song(true);
    song->videoData.VideoPath = VideoSongMedia::Get().Clip().string();
    song->videoData.Path = sound.string();

    Show(song);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_EQ(Player().Url(), song->videoData.VideoPath);
    // The site has a page for this id, so an empty list shows that no request was tried.
    EXPECT_TRUE(server.Asked().empty());
    // The sound comes from the song's own file, beside the picture.
    ASSERT_TRUE(Until([&] { return View().Player()->audioSource->Source().IsPlaying(); }));

    ASSERT_TRUE(Until([&] { return ShowsButton("RestartVideoBtn"); }));
    // Removed after the first run has ended, so that the restart, and not the first play, finds
    // the sound missing while the picture file is still there.
    std::filesystem::remove(sound);
    TapButton(window.View(), "RestartVideoBtn");
    auto& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("video_not_exist"));
    TapButton(notice.View(), "OKButton");
    EXPECT_FALSE(window.Active());
}

TEST_F(VideoWindow, DraggedUpTheWindowSettlesAtTheTopAndDraggedDownAtTheBottom) {
    Show(Song());
    // The window has to be at rest before its centre is measured, as later positions are compared
    // with it.
    RunFor(0.5);
    auto popup = View().Root()->Find("Popup");
    auto& rect = RectTransform::Of(*popup);
    auto dragger = popup->Get<YoutubeVideoDragger>();
    ASSERT_TRUE(dragger);
    Vec2 start = CentrePixel(*popup);

    // Held in the middle of a drag, the window stays under the finger.
    DragTo(0, start, {start.x - 100, 300}, 12);
    // Read before Up, while the finger is still down: the centre has followed by the same 100
    // pixels left and to y 300.
    EXPECT_NEAR(CentrePixel(*popup).y, 300, 2);
    EXPECT_NEAR(CentrePixel(*popup).x, start.x - 100, 2);
    Up(0, {start.x - 100, 300});
    RunFor(0.3);
    EXPECT_TRUE(dragger->AtTop());
    // Pixel y grows downwards but anchor y upwards: let go at pixel 300 the window is anchored at
    // the top right corner (1, 1), and let go at 1000 at the bottom right (1, 0).
    EXPECT_EQ(rect.AnchorMin(), (Vec2{1, 1}));
    EXPECT_NEAR(rect.AnchoredPosition().x, dragger->topPos.x, 0.5);
    EXPECT_NEAR(rect.AnchoredPosition().y, dragger->topPos.y, 0.5);

    Vec2 top = CentrePixel(*popup);
    DragTo(0, top, {top.x, 1000}, 12);
    Up(0, {top.x, 1000});
    RunFor(0.3);
    EXPECT_FALSE(dragger->AtTop());
    EXPECT_EQ(rect.AnchorMax(), (Vec2{1, 0}));
    EXPECT_NEAR(rect.AnchoredPosition().y, dragger->bottomPos.y, 0.5);
    // The window returns to its first place, not to where the finger let go at y 1000.
    EXPECT_NEAR(CentrePixel(*popup).x, start.x, 1);
    EXPECT_NEAR(CentrePixel(*popup).y, start.y, 1);
}

}  // namespace
}  // namespace Quenvar::Music
