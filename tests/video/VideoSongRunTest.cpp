#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/services/Constant.h"
#include "core/services/GameEvent.h"
#include "core/services/GameEventMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/widgets/LoadingUIMgr.h"
#include "core/widgets/LocalisedText.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "data/records/UserYoutubeData.h"
#include "engine/io/Files.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysPara.h"
#include "gameplay/GamePlaySysUI.h"
#include "gameplay/GamePlayVideo.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuGame.h"
#include "menu/YoutubeTabUI.h"
#include "menu/lists/MusicEntry.h"
#include "support/LoopbackServer.h"
#include "video/VideoPlayDialog.h"
#include "video/VideoSongMedia.h"

namespace Quenvar::Music {
namespace {

/// The whole game with the video site, the content server and the catalogue host on a loopback server.
/// Nothing in the game plays a video song: these tests reach the video window and the play screen's video
/// run directly, as a flow that plays them would.
class VideoSongRun : public MenuGame {
protected:
    void SetUp() override {
        if (!VideoSongMedia::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        server.Serve("/site/watch", VideoSongMedia::WatchPage(server, "vid_1"));
        Set("QUENVAR_VIDEO_SITE_URL", server.Url("/site"));
        Set("QUENVAR_API_URL", server.Url("/api"));
        Set("QUENVAR_WEB_APP_URL", server.Url("/web"));
        BootToMenu({WindowSize(), "", {}});
        Run("wait 1.5");
    }

    /// A small window: the pixels are not what is looked at.
    virtual std::string WindowSize() const { return "180x320"; }

    static MainMenuSys& Menu() { return *QGameCore::GetInstance().GetSubSys<MainMenuSys>(); }
    static GamePlaySys& Play() { return *QGameCore::GetInstance().GetSubSys<GamePlaySys>(); }

    static std::shared_ptr<YoutubeVideoModel> Song() {
        Data::YoutubeSongData song;
        song.ID = 400001;
        song.vId = "vid_1";
        song.ti = "Morning Mood";
        song.ar = "Grieg Channel";
        song.th = "https://pictures.test/vid_1.jpg";
        song.v = "1,024";
        return std::make_shared<YoutubeVideoModel>(song, nullptr, YoutubeVideoModel::MakeLevelSuccess{},
                                                   false, YoutubeTabEvent::MySong);
    }

    /// A video song whose level was made: its sound and a level on the beeps in its folder, and the song in
    /// the server's list and the player's own.
    Data::YoutubeSongData MadeSong(int id, const std::string& videoId, const std::string& title) {
        std::filesystem::path folder = storage.Path() / "MyYoutube" / videoId;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(VideoSongMedia::Get().BeepsMp3(), folder / (videoId + ".mp3"));
        Level level;
        level.songData.ID = id;
        level.songData.speedCrown = 0.1f;
        level.defaultSize = 6;
        for (double time = 1; time < VideoSongMedia::BeepSeconds; time += VideoSongMedia::BeepGap)
            level.noteData.push_back({NodeType::ShortTile, float(time), float(time), 0.3f, 1});
        Files::ReplaceWhole(folder / (videoId + ".json"), LevelFile::Write(level));
        Data::YoutubeSongData song = Song()->videoData;
        song.ID = id;
        song.vId = videoId;
        song.ti = title;
        song.du = std::int32_t(VideoSongMedia::BeepSeconds * 1000);
        song.isMake = true;
        song.SetPath((folder / (videoId + ".mp4")).string());
        song.LevelPath = (folder / (videoId + ".json")).string();
        auto& videos = *Data::StaticData::Current().userYoutubeData;
        videos.HandleYoutubeSongData(song, 1);
        videos.HandleYoutubeSongDataMyList(song, 1);
        return song;
    }

    /// Sends the play screen a video song's run, with its video from the site in place of its sound.
    void StartRun(const Data::YoutubeSongData& song) {
        auto clip = AudioClip::FromFile(song.Path);
        auto level = LevelFile::Parse(Files::Read(song.LevelPath).value_or(""));
        ASSERT_TRUE(clip && level);
        auto para = std::make_shared<GamePlaySysPara>(
            true, song.ID, 2, *clip, Constant::YOUTUBE_WATCH_URL() + song.vId, std::move(level), 0, song.vId,
            0, GameMode::Original, GameType::Youtube, true, song.du);
        GameEvent event(EventMainType::ChangeSys, std::move(para));
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
    }

    nlohmann::json State() { return driver->Run("state"); }

    bool Asked(const std::string& prefix) {
        for (const Seen& seen : server.Requests())
            if (seen.target.starts_with(prefix)) return true;
        return false;
    }

    LoopbackServer server;
};

TEST_F(VideoSongRun, TheVideoWindowMakesRoomUnderItsListUntilClosed) {
    MainMenuSys::currentYoutubeTab = YoutubeTabEvent::MySong;
    YoutubeTabUI* tab = Menu().View()->Youtube();
    ASSERT_TRUE(tab);
    auto inset = [&] {
        return tab->List(YoutubeTabEvent::MySong)->Object().Get<RectTransform>()->OffsetMin().y;
    };
    VideoPlayDialog::GetInstance().ShowDialog(Song());
    EXPECT_TRUE(VideoPlayDialog::GetInstance().Active());
    EXPECT_EQ(inset(), YoutubeTabUI::ScrollBottomWithVideo);
    Run("until PauseVideoBtn 20");
    Run("tap CloseVideoBtn");
    EXPECT_FALSE(VideoPlayDialog::GetInstance().Active());
    EXPECT_EQ(inset(), YoutubeTabUI::ScrollBottom);
}

TEST_F(VideoSongRun, ARunPlaysTheVideoInPlaceOfTheSoundAndCostsTwoLives) {
    int lives = Player().life;
    Data::YoutubeSongData song = MadeSong(400001, "vid_1", "Morning Mood");
    StartRun(song);
    Run("until StartBtn 60");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    const auto& para = Play().Para();
    ASSERT_TRUE(para);
    EXPECT_EQ(para->gameType, GameType::Youtube);
    EXPECT_EQ(para->vId, "vid_1");
    // The run is handed over once its video can play, and then the lives are charged.
    for (int step = 0; step < 100 && Player().life == lives; ++step) Run("wait 0.1");
    EXPECT_EQ(Player().life, lives - 2);
    VideoPlayer* video = nullptr;
    if (auto* view = Play().SysUI(); view && view->Video()) video = view->Video()->Player().Get();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Url(), server.Url("/media/vid_1.mp4"));

    Run("wait 0.5");
    Run("tap StartBtn");
    for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
        Run("wait 0.016");
    ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    // The video is what is heard, and starts a moment after the countdown, as its decoders begin; the
    // tiles keep to its sound all the while.
    for (int step = 0; step < 100 && video->Time() < 0.4; ++step) Run("wait 0.05");
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_GE(video->Time(), 0.4);
    EXPECT_NEAR(State().value("cameraTime", 0.0), video->Time(), 0.05);
}

TEST_F(VideoSongRun, ARunWhoseVideoCannotPlayGoesBackToTheMenuWithNoLivesTaken) {
    server.Set("/site/watch", {404, "gone"});
    int lives = Player().life;
    StartRun(MadeSong(400001, "vid_1", "Morning Mood"));
    Run("until OKButton 30");
    EXPECT_EQ(Text("Discription"), LocalisedText::Of("error_network"));
    Run("tap OKButton");
    Run("wait 0.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    EXPECT_EQ(Player().life, lives);
}

TEST_F(VideoSongRun, AfterARunTheResultNamesTheSongAndItsNextSongIsChosenButNotPlayed) {
    Data::YoutubeSongData song = MadeSong(400001, "vid_1", "Morning Mood");
    MadeSong(400002, "vid_2", "Hall of the Mountain King");
    QGameCore::GetInstance().YoutubeSelectedClient().news = {"vid_1", "vid_2"};
    StartRun(song);
    Run("until StartBtn 60");
    // The run ends at its first missed tile.
    for (int step = 0; step < 100 && QGameCore::GetLoadingUIMgr().GetLoadingActive(); ++step) Run("wait 0.1");
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("until GamePlayResult 40");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    Run("wait 2");
    EXPECT_EQ(Text("SongTitle"), "Morning Mood");
    ASSERT_TRUE(Shows("AddFavoriteButton"));

    std::size_t asked = server.Requests().size();
    Run("tap AddFavoriteButton");
    Run("wait 3");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    EXPECT_FALSE(QGameCore::GetLoadingUIMgr().GetLoadingActive());
    EXPECT_EQ(server.Requests().size(), asked);
}

/// Not a check but pictures to look at: the video window over the menu in both languages, dragged to the
/// top, its notice, and a video song's run, saved as video-<what>-<language>.png in the temporary folder;
/// VIDEO_LOOK_SIZE sets another window size.
class VideoSongLook : public VideoSongRun {
protected:
    std::string WindowSize() const override {
        const char* size = std::getenv("VIDEO_LOOK_SIZE");
        return size ? size : "720x1280";
    }
    void Shot(const std::string& what, const std::string& language) {
        auto file = std::filesystem::temp_directory_path() / ("video-" + what + "-" + language + ".png");
        Run("shot " + file.string());
        std::printf("saved %s\n", file.c_str());
    }
};

TEST_F(VideoSongLook, DISABLED_TheWindowTheNoticeAndTheRun) {
    for (std::string language : {"en", "vi"}) {
        if (language == "vi") {
            PreserveSetting::GetInstance().SetLanguage(1);
            if (Menu().View()) Menu().View()->RefreshGameLanguage();
        }
        VideoPlayDialog::GetInstance().ShowDialog(Song());
        Run("until PauseVideoBtn 20");
        Run("wait 0.8");
        Shot("window", language);
        Run("down 0 500 930");
        Run("move 0 480 800");
        Run("move 0 460 500");
        Run("up 0");
        Run("wait 0.5");
        Shot("window-top", language);
        Run("tap PauseVideoBtn");
        Run("wait 0.3");
        Shot("window-paused", language);
        Run("tap CloseVideoBtn");
        server.Set("/site/watch", {404, "gone"});
        VideoPlayDialog::GetInstance().ShowDialog(Song());
        Run("until OKButton 20");
        Run("wait 0.5");
        Shot("notice", language);
        Run("tap OKButton");
        server.Serve("/site/watch", VideoSongMedia::WatchPage(server, "vid_1"));
    }
    StartRun(MadeSong(400001, "vid_1", "Morning Mood"));
    Run("until StartBtn 60");
    for (int step = 0; step < 50 && QGameCore::GetLoadingUIMgr().GetLoadingActive(); ++step) Run("wait 0.1");
    Run("wait 0.5");
    Run("tap StartBtn");
    for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
        Run("wait 0.016");
    Run("wait 1.5");
    Shot("run", "vi");
}

}  // namespace
}  // namespace Quenvar::Music
