/*
 * Plays video songs through the whole game with a script driver: the menu is told to watch, make
 * or play a song, and Run then waits for buttons, taps them and lets time pass. Making a level
 * goes from the watch page through the sound file and the level file to the player's saved list
 * and the gameplay screen. The checks compare the files in storage, the shared StaticData, the
 * player's lives and the requests the server has seen. Tests that go on after a level was made
 * rely on that first step for their files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
class VideoSongFlow : public MenuGame {
protected:
    // The server's answers and the addresses must be in place before BootToMenu starts the game
    // that uses them. WindowSize is virtual and works here because SetUp, unlike a constructor,
    // reaches the override of VideoSongLook.
    void SetUp() override {
        if (!VideoSongMedia::CanMake()) GTEST_SKIP() << "ffmpeg is not installed";
        server.Serve("/site/watch", VideoSongMedia::WatchPage(server, "vid_1"));
        server.Serve("/api/upload-youtube-firebase", "ok");
        server.Serve("/web/api/musics/vid_1/make_realtime", "ok");
        server.Serve("/web/api/musics/vid_1/play_realtime", "ok");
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

    nlohmann::json State() { return driver->Run("state"); }

    bool Asked(const std::string& target) {
        for (const Seen& seen : server.Requests())
            if (seen.target == target) return true;
        return false;
    }

    LoopbackServer server;
};

TEST_F(VideoSongFlow, WatchingOpensTheWindowAndMakesRoomUnderItsListUntilClosed) {
    MainMenuSys::currentYoutubeTab = YoutubeTabEvent::MySong;
    YoutubeTabUI* tab = Menu().View()->Youtube();
    ASSERT_TRUE(tab);
    auto inset = [&] {
        return tab->List(YoutubeTabEvent::MySong)->Object().Get<RectTransform>()->OffsetMin().y;
    };
    Menu().OnWatchYoutubeVideo(Song());
    EXPECT_TRUE(VideoPlayDialog::GetInstance().Active());
    EXPECT_EQ(inset(), YoutubeTabUI::ScrollBottomWithVideo);
    Run("until PauseVideoBtn 20");
    Run("tap CloseVideoBtn");
    EXPECT_FALSE(VideoPlayDialog::GetInstance().Active());
    EXPECT_EQ(inset(), YoutubeTabUI::ScrollBottom);
}

TEST_F(VideoSongFlow, MakingALevelDownloadsConvertsAnalysesAndStartsTheSong) {
    int lives = Player().life;
    auto model = Song();
    // Already a favourite in the player's list, with no level yet: the one entry learns of its level.
    auto& videos = *Data::StaticData::Current().userYoutubeData;
    // A copy, so that marking the favourite leaves the model that is about to be made as it was.
    Data::YoutubeSongData favourite = model->videoData;
    favourite.isFavorite = true;
    videos.HandleYoutubeSongDataMyList(favourite, 1);
    bool rowTold = false;
    // Keeps the flag as it is at the moment of the call, which shows that the model is marked as
    // made before the row hears of it.
    model->makeLevelSuccessCallback = [&](const std::shared_ptr<YoutubeVideoModel>& made) {
        rowTold = made->makedLevel;
    };
    Menu().OnMakeLevel(model);
    Run("until StartBtn 60");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);

    // The song's folder holds its sound and level, and the song is in the player's list with both.
    std::filesystem::path folder = storage.Path() / "MyYoutube" / "vid_1";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "vid_1.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "vid_1.m4a"));
    // A missing file becomes empty text, which fails to parse, so the assertion reports it.
    auto level = LevelFile::Parse(Files::Read(folder / "vid_1.json").value_or(""));
    ASSERT_TRUE(level);
    EXPECT_GE(level->noteData.size(), 6u);
    const auto* kept = Data::StaticData::Current().userYoutubeData->myList.GetDataByVideoId("vid_1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->LevelPath, (folder / "vid_1.json").string());
    EXPECT_EQ(kept->Path, (folder / "vid_1.mp3").string());
    // Both flags hold on the single entry: making the level has updated the favourite instead of
    // adding a second song.
    EXPECT_TRUE(kept->isMake);
    EXPECT_TRUE(kept->isFavorite);
    EXPECT_EQ(videos.myList.myListSongYoutube.size(), 1u);
    // And it is saved so: the list read back from its file holds the level.
    auto saved = Data::UserYoutubeData::LoadUserYoutubeData();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->myList.GetDataByVideoId("vid_1"));
    EXPECT_EQ(saved->myList.GetDataByVideoId("vid_1")->LevelPath, kept->LevelPath);
    // du is in milliseconds, BeepSeconds in seconds; encoding may shift the length, so 100 ms
    // either way is accepted.
    EXPECT_NEAR(kept->du, VideoSongMedia::BeepSeconds * 1000, 100);
    EXPECT_TRUE(rowTold);
    EXPECT_TRUE(model->makedLevel);

    // The level went to the content server, and both counts to the catalogue's host.
    std::string upload;
    for (const Seen& seen : server.Requests())
        if (seen.target == "/api/upload-youtube-firebase") upload = seen.body;
    // With exceptions turned off, bad or empty text gives a value that is not an object, and the
    // assertion prints what was sent.
    auto body = nlohmann::json::parse(upload, nullptr, false);
    ASSERT_TRUE(body.is_object()) << upload;
    EXPECT_EQ(body.value("n", ""), "vid_1");
    EXPECT_EQ(body.value("t", ""), "Morning Mood");
    // The two defaults differ: a missing field gives an empty string and a missing file a question
    // mark, so two absences cannot match.
    EXPECT_EQ(body.value("c", ""), Files::Read(folder / "vid_1.json").value_or("?"));
    EXPECT_TRUE(Asked("/web/api/musics/vid_1/make_realtime"));
    EXPECT_TRUE(Asked("/web/api/musics/vid_1/play_realtime"));

    // The run is the video song's, with the video heard in place of the sound; two lives are gone.
    const auto& para = Play().Para();
    ASSERT_TRUE(para);
    EXPECT_EQ(para->gameType, GameType::Youtube);
    EXPECT_EQ(para->vId, "vid_1");
    EXPECT_EQ(para->duration, kept->du);
    // The run is handed over once its video can play, and then the lives are charged.
    for (int step = 0; step < 100 && Player().life == lives; ++step) Run("wait 0.1");
    EXPECT_EQ(Player().life, lives - 2);
    VideoPlayer* video = nullptr;
    if (auto* view = Play().SysUI(); view && view->Video()) video = view->Video()->Player().Get();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Url(), server.Url("/media/vid_1.mp4"));

    Run("wait 0.5");
    Run("tap StartBtn");
    // Steps of 0.016 are about one frame at 60 a second, so the loop ends close to the change of
    // state; 400 of them allow 6.4 seconds.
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

TEST_F(VideoSongFlow, ASongThatCannotBeMadeLeavesTheMenuWithANoticeAndNoFolder) {
    struct Case {
        const char* videoId;
        const char* key;
        bool asksTheSite;
    };
    server.Serve("/site/watch", R"(<script>var player = {"streamingData": {"formats": []}};</script>)");
    // The first id is well formed, so the site is asked and the missing stream is the reason. The
    // second would step out of its folder, and is turned away with a network notice before a
    // request is made.
    for (const Case& c :
         {Case{"vid_1", "error_video_stream_not_suppoted", true}, Case{"../vid_1", "error_network", false}}) {
        SCOPED_TRACE(c.videoId);
        std::size_t asked = server.Hits();
        auto model = Song();
        model->videoData.vId = c.videoId;
        Menu().OnMakeLevel(model);
        Run("until OKButton 20");
        EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
        EXPECT_EQ(Text("Discription"), LocalisedText::Of(c.key));
        Run("tap OKButton");
        Run("wait 0.6");
        EXPECT_FALSE(QGameCore::GetLoadingUIMgr().GetLoadingActive());
        EXPECT_EQ(server.Hits() > asked, c.asksTheSite);
    }
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "MyYoutube" / "vid_1"));
    // Where ../vid_1 would lead: MyYoutube/../vid_1 is vid_1 directly under the storage folder.
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "vid_1"));
    EXPECT_FALSE(Asked("/api/upload-youtube-firebase"));
}

TEST_F(VideoSongFlow, ARunWhoseVideoCannotPlayGoesBackToTheMenuWithNoLivesTaken) {
    auto model = Song();
    Menu().OnMakeLevel(model);
    Run("until StartBtn 60");
    int lives = Player().life;
    // The lives are charged a while after StartBtn appears. Without this wait the first run's
    // charge could fall into the second count below.
    for (int step = 0; step < 100 && Player().life == lives; ++step) Run("wait 0.1");
    Run("wait 0.5");
    Run("back");
    Run("until HomeTab 10");
    ASSERT_EQ(Screen(), ESubSys::MAINMENU_SYS);

    // The site fails from here on; the level is already made, so what goes wrong is the video of
    // the run.
    server.Set("/site/watch", {404, "gone"});
    // Counted again, because the first run has already cost lives.
    lives = Player().life;
    Menu().OnPlayYoutube(model);
    Run("until OKButton 30");
    EXPECT_EQ(Text("Discription"), LocalisedText::Of("error_network"));
    Run("tap OKButton");
    Run("wait 0.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    EXPECT_EQ(Player().life, lives);
}

TEST_F(VideoSongFlow, AfterAVideoSongsRunTheNextSongIsANewSongOfTheServersList) {
    Menu().OnMakeLevel(Song());
    Run("until StartBtn 60");
    // A second song of the server's list whose level is made too: the first one's files under its own name.
    std::filesystem::path first = storage.Path() / "MyYoutube" / "vid_1";
    std::filesystem::path second = storage.Path() / "MyYoutube" / "vid_2";
    std::filesystem::create_directories(second);
    std::filesystem::copy_file(first / "vid_1.mp3", second / "vid_2.mp3");
    std::filesystem::copy_file(first / "vid_1.json", second / "vid_2.json");
    auto& videos = *Data::StaticData::Current().userYoutubeData;
    // Copied out of the list, because myList is added to below and the pointer need not stay
    // valid. The copy keeps the first song's other values, such as its length and made flag.
    Data::YoutubeSongData next = *videos.myList.GetDataByVideoId("vid_1");
    next.ID = 400002;
    next.vId = "vid_2";
    next.ti = "Hall of the Mountain King";
    next.SetPath((second / "vid_2.mp4").string());
    next.LevelPath = (second / "vid_2.json").string();
    // The song goes into both lists, the general one and the player's own, with the order for the
    // next song in config.news: vid_1 has just been played, so vid_2 follows.
    videos.HandleYoutubeSongData(next, 1);
    videos.HandleYoutubeSongDataMyList(next, 1);
    auto& config = QGameCore::GetInstance().YoutubeSelectedClient();
    config.news = {"vid_1", "vid_2"};

    // The first run ends at its first missed tile.
    for (int step = 0; step < 100 && QGameCore::GetLoadingUIMgr().GetLoadingActive(); ++step) Run("wait 0.1");
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("until GamePlayResult 40");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
    Run("wait 2");
    ASSERT_TRUE(Shows("AddFavoriteButton"));

    Run("tap AddFavoriteButton");
    Run("until StartBtn 30");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(Play().Para()->vId, "vid_2");
    EXPECT_EQ(Play().Para()->gameType, GameType::Youtube);
    EXPECT_TRUE(Asked("/web/api/musics/vid_2/play_realtime"));
}

/// Not a check but pictures to look at: the video window over the menu in both languages, dragged to the
/// top, its notice, and a video song's run, saved as video-<what>-<language>.png in the temporary folder;
/// VIDEO_LOOK_SIZE sets another window size.
class VideoSongLook : public VideoSongFlow {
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

// gtest passes over a test whose name starts with DISABLED_ unless it is run with
// --gtest_also_run_disabled_tests.
TEST_F(VideoSongLook, DISABLED_TheWindowTheNoticeAndTheRun) {
    // The order matters: the en turn uses the language the game starts in, and nothing switches
    // back to it after vi.
    for (std::string language : {"en", "vi"}) {
        if (language == "vi") {
            PreserveSetting::GetInstance().SetLanguage(1);
            if (Menu().View()) Menu().View()->RefreshGameLanguage();
        }
        Menu().OnWatchYoutubeVideo(Song());
        Run("until PauseVideoBtn 20");
        Run("wait 0.8");
        Shot("window", language);
        // One finger drags from y 930 to y 500, beyond the middle of a window 1280 high, and the
        // wait after the release gives the window time to settle.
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
        Menu().OnWatchYoutubeVideo(Song());
        Run("until OKButton 20");
        Run("wait 0.5");
        Shot("notice", language);
        Run("tap OKButton");
        // The working page is put back for the next language and for the level made after the
        // loop.
        server.Serve("/site/watch", VideoSongMedia::WatchPage(server, "vid_1"));
    }
    Menu().OnMakeLevel(Song());
    Run("wait 0.3");
    // The language is still vi from the last turn, hence the fixed name.
    Shot("making", "vi");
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
