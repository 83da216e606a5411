#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "core/app/ScreenCalls.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodFormat.h"
#include "core/widgets/LocalisedText.h"
#include "data/DataHooks.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysPara.h"
#include "menu/CommonSys.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysPara.h"
#include "menu/MenuGame.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

class MainMenu : public MenuGame {
protected:
    MainMenuSys& Menu() { return *QGameCore::GetInstance().GetSubSys<MainMenuSys>(); }
    std::string Shown(const char* key, std::vector<std::string> param = {}) {
        return LocalisedText::Of(key, param);
    }
    /// Lets the entry's cover come down and the last tap's debounce pass.
    void Settle() { Run("wait 1.2"); }
    /// Enters the menu again while it is the current screen, as a forced request does.
    void Reenter() {
        auto request = std::make_shared<MainMenuSysPara>(true, 0, 0, false, false, false);
        request->forceChange = true;
        GameEvent again(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(again);
    }
};

TEST_F(MainMenu, BootReachesTheMenuWithThePlayersCountersAndItsMusic) {
    BootToMenu();
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    // The entry hides behind the loading overlay, which comes down a second later.
    EXPECT_TRUE(MenuLinks::LoadingActive());
    Settle();
    EXPECT_FALSE(MenuLinks::LoadingActive());

    Data::UserData& player = Player();
    EXPECT_EQ(Text("TopPanel/LevelValue"), std::to_string(player.level));
    EXPECT_EQ(Text("TopPanel/LifeValue"), PubMethod::FormatCurrency(player.life, "."));
    EXPECT_EQ(Text("TopPanel/GoldValue"), PubMethod::FormatCurrency(player.gold, "."));
    EXPECT_EQ(Text("TopPanel/DiamonValue"), PubMethod::FormatCurrency(player.diamon, "."));

    // The main song can be played here, and it is the menu's music.
    ASSERT_TRUE(Menu().MainSong());
    EXPECT_TRUE(ProjectSystem::FindAssetBundlePath(fmt::format("levels/{}", Menu().MainSong()->id)));
    EXPECT_EQ(QGameCore::GetInstance().GetAudioMgr().CurMusic(),
              fmt::format("levels/{}", Menu().MainSong()->id));
    EXPECT_EQ(Text("HomeTab/Title"), Menu().MainSong()->songName);
}

TEST_F(MainMenu, TheTabBarFollowsTheDevicesMemory) {
    struct Case {
        const char* megabytes;
        std::vector<MainMenuTab> tabs;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"1024",
         {MainMenuTab::HomeTab, MainMenuTab::MusicTab, MainMenuTab::StoreTab, MainMenuTab::SettingTab},
         {"HomeButton", "MusicButton", "StoreButton", "SettingButton"},
         {"YoutubeButton", "LibraryButton"}},
        {"4096",
         {MainMenuTab::HomeTab, MainMenuTab::MusicTab, MainMenuTab::YoutubeTab, MainMenuTab::LibraryTab,
          MainMenuTab::SettingTab},
         {"HomeButton", "MusicButton", "YoutubeButton", "LibraryButton", "SettingButton"},
         {"StoreButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megabytes);
        BootToMenu({"", c.megabytes, {}});
        Settle();
        EXPECT_EQ(CommonSys::Instance()->TabList(), c.tabs);
        for (const char* name : c.shown) EXPECT_TRUE(Shows(fmt::format("BottomPanel/{}", name))) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Shows(fmt::format("BottomPanel/{}", name))) << name;
        // Every tab bar button is labelled in the player's language, never with a raw key.
        for (const char* name : c.shown)
            EXPECT_FALSE(Text(fmt::format("{}/Label", name)).starts_with("menu_"));

        // A second entry adds no tab twice.
        Reenter();
        EXPECT_EQ(CommonSys::Instance()->TabList(), c.tabs);
        driver.reset();
    }
}

TEST_F(MainMenu, ATabButtonLightsItselfAndTurnsThePage) {
    BootToMenu();
    Settle();
    auto alphaOf = [&](const char* button) {
        return driver->Find(fmt::format("BottomPanel/{}", button))
            ->Find("Selected")
            ->Get<Graphic>()
            ->GetColor()
            .a;
    };
    EXPECT_EQ(alphaOf("HomeButton"), 1);
    Run("tap MusicButton");
    Run("wait 0.5");
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::MusicTab);
    EXPECT_EQ(alphaOf("MusicButton"), 1);
    EXPECT_EQ(alphaOf("HomeButton"), 0);
    // The Home page has glided off screen, and comes back with its button.
    EXPECT_FALSE(Shows("PlaySongButton"));
    Run("wait 0.5");
    Run("tap HomeButton");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("PlaySongButton"));
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::HomeTab);
}

TEST_F(MainMenu, EveryEntryDrawsTwoDifferentHotSongsBesideTheMainOne) {
    BootToMenu();
    for (int entry = 0; entry < 6; ++entry) {
        Reenter();
        const auto& hot = Menu().HotSong(0);
        const auto& hot1 = Menu().HotSong(1);
        ASSERT_TRUE(hot && hot1 && Menu().MainSong());
        EXPECT_NE(hot->id, hot1->id);
        EXPECT_TRUE(Player().songsOwner.GetDataByID(hot->id));
        EXPECT_TRUE(Player().songsOwner.GetDataByID(hot1->id));
    }
    Run("wait 0.1");
    EXPECT_EQ(Text("SongCard/SongTitle"), Menu().HotSong(0)->songName);
    EXPECT_EQ(Text("SongCard1/SongTitle1"), Menu().HotSong(1)->songName);
}

TEST_F(MainMenu, AScrollingTitleFadesOutAtItsFramesSidesAndOneThatFitsStandsStill) {
    BootToMenu();
    Settle();
    if (!driver->Host().ExactPixels())
        GTEST_SKIP() << "the software renderer of sanitizer builds blends differently";
    auto frame = driver->Find("SongCard/SongTitle");
    ASSERT_TRUE(frame);
    auto marquee = frame->Get<NewScrollText>();
    marquee->SetText("The Longest Song Title That Anybody Ever Wrote Down");
    ASSERT_TRUE(marquee->NeedScroll());
    // The frame in window pixels, and how far a pixel of it stands out from the card just beside it.
    Rect box = RectTransform::Of(*frame).WorldRect();
    int left = int(std::ceil(box.x)), right = int(std::floor(box.x + box.width)) - 1;
    int height = driver->Host().PixelSize().height;
    int top = height - int(box.y + box.height), bottom = height - int(box.y);
    auto contrast = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    float atEdges = 0, inMiddle = 0;
    // Two pixels a frame, over a run of letters: a hard cut would show a stroke at the edge in one of them.
    for (int step = 0; step < 24; ++step) {
        Run("wait 0.05");
        Image screen = driver->Host().Pixels();
        for (int y = top; y < bottom; ++y) {
            atEdges = std::max({atEdges, contrast(screen.At(left + 1, y), screen.At(left - 3, y)),
                                contrast(screen.At(right - 1, y), screen.At(right + 3, y))});
            for (int x = left + 40; x < right - 40; x += 2)
                inMiddle = std::max(inMiddle, contrast(screen.At(x, y), screen.At(left - 3, y)));
        }
    }
    EXPECT_GT(inMiddle, 0.5f) << "the title shows";
    EXPECT_LT(atEdges, 0.15f) << "the title fades out towards the frame's sides";

    // A title that fits stays where its frame puts it, and is not faded.
    marquee->SetText("Short");
    auto label = marquee->textComponent;
    Vec2 still = label->Transform().AnchoredPosition();
    Run("wait 0.5");
    EXPECT_FALSE(marquee->NeedScroll());
    EXPECT_EQ(label->Transform().AnchoredPosition(), still);
    EXPECT_EQ(frame->Get<RectMask>()->Fade(), 0);
}

TEST_F(MainMenu, TheHomePlayButtonChargesALifeAndPlaysTheMainSong) {
    BootToMenu();
    Settle();
    const Data::GameSongsConfigData song = *Menu().MainSong();
    int lives = Player().life;
    Run("tap PlaySongButton");
    EXPECT_TRUE(MenuLinks::LoadingActive());
    for (int frame = 0; frame < 120 && Screen() != ESubSys::GAMEPLAY_SYS; ++frame) Run("wait 0.016");
    ASSERT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);

    const auto& request = QGameCore::GetInstance().GetSubSys<GamePlaySys>()->Para();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->songID, song.id);
    EXPECT_EQ(request->difficultLevel, song.difficultLevel);
    EXPECT_EQ(request->unlockLevel, song.unlockLevel);
    EXPECT_EQ(request->albumId, 0);
    EXPECT_EQ(request->gameMode, GameMode::Original);
    EXPECT_EQ(request->gameType, GameType::Official);
    EXPECT_TRUE(request->showLoading);
    EXPECT_TRUE(request->clip);
    ASSERT_TRUE(request->level);
    EXPECT_FALSE(request->level->noteData.empty());
    EXPECT_EQ(request->duration, 0);
    EXPECT_EQ(request->vId, "");

    Run("wait 0.5");
    EXPECT_EQ(Player().life, lives - 1);
    EXPECT_FALSE(MenuLinks::LoadingActive());
    // The bars are gone with the menu; the back key before the start leads back to it.
    EXPECT_FALSE(Shows("TopPanel/LifeValue"));
    Run("back");
    Run("wait 0.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    EXPECT_TRUE(Shows("PlaySongButton"));
}

TEST_F(MainMenu, TheLifeCountdownShowsUnderTheLivesWhileTheyRefill) {
    BootToMenu();
    Settle();
    EXPECT_FALSE(Shows("TopPanel/TimeValue"));
    Player().life = 3;
    Player().changeLifeTime = Data::DataHooks::Current().Now() + 605'000;
    Run("wait 1.1");
    // The refill runs on the wall clock, which a slow machine moves on further than the frames' 1.1 s.
    std::string shown = Text("TopPanel/TimeValue");
    int minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%d", &minutes, &seconds), 2) << shown;
    int left = minutes * 60 + seconds;
    EXPECT_TRUE(left >= 590 && left <= 604) << shown;
    ScreenCalls::RefreshCommonData();
    EXPECT_EQ(Text("TopPanel/LifeValue"), "3");
}

TEST_F(MainMenu, WithNoLivesPlayOffersLivesInstead) {
    BootToMenu();
    Settle();
    Player().life = 0;
    Run("tap PlaySongButton");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("ConfirmDialog/YesButton"));
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("not_enough_life"));
    EXPECT_EQ(Text("ConfirmDialog/YesButton"), Shown("confirm_buy"));
    EXPECT_FALSE(MenuLinks::LoadingActive());
    Run("wait 0.5");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
}

TEST_F(MainMenu, BackOnTheMenuAsksToQuitAndBackAgainClosesTheQuestion) {
    BootToMenu();
    // While the entry's overlay is up the key does nothing.
    Run("back");
    EXPECT_FALSE(Shows("ConfirmDialog/YesButton"));
    Settle();
    Run("back");
    Run("wait 0.5");
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("ask_quit"));
    EXPECT_EQ(Text("ConfirmDialog/NoButton"), Shown("confirm_no"));
    Run("back");
    Run("wait 0.5");
    EXPECT_FALSE(Shows("ConfirmDialog/YesButton"));
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
}

TEST_F(MainMenu, ASongThatCannotLoadLeavesNoOverlayBehindHoweverItsNoticeIsClosed) {
    // Downloaded copies of every song that are not packages: they win over the built-in ones, and fail.
    BootToMenu({"", "", [](const std::filesystem::path& storage) {
                    std::filesystem::create_directories(storage / "HttpAssets/levels");
                    for (int id = 1; id <= 16; ++id)
                        std::ofstream(storage / "HttpAssets/levels" / std::to_string(id)) << "not a zip";
                }});
    Settle();
    int lives = Player().life;
    for (const char* close : {"tap OKButton", "back"}) {
        SCOPED_TRACE(close);
        Run("tap PlaySongButton");
        Run("wait 0.6");
        EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("error_network"));
        Run(close);
        Run("wait 0.6");
        EXPECT_FALSE(Shows("CongratulationPopup/OKButton"));
        EXPECT_FALSE(MenuLinks::LoadingActive());
        EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
    }
    EXPECT_EQ(Player().life, lives);
}

TEST_F(MainMenu, TheHotAlbumIsBoughtWithItsCurrencyOrOffersTheStore) {
    BootToMenu();
    Settle();
    // A new player owns no album: the one with the highest id shows first, with its price.
    ASSERT_TRUE(Menu().HotAlbum());
    EXPECT_EQ(Menu().HotAlbum()->id, 2);
    EXPECT_EQ(Text("AlbumPurchaseButton/AlbumCost"), "110");
    EXPECT_TRUE(Shows("AlbumPurchaseButton/IconCurrency_diamond"));
    int diamonds = Player().diamon;
    // One of its songs is owned already: it keeps its one record.
    if (!Player().songsOwner.GetDataByID(11))
        Player().songsOwner.songsOwner.emplace_back(11, Data::SongUnlockType::SongUnlockType_Purchase);

    Run("tap AlbumPurchaseButton");
    Run("wait 0.6");
    Run("tap ConfirmDialog/YesButton");
    Run("wait 0.6");
    EXPECT_EQ(Player().diamon, diamonds - 110);
    EXPECT_EQ(Player().albumsOwner, std::vector<std::int32_t>{2});
    for (int song : {11, 12}) {
        auto& owned = Player().songsOwner.songsOwner;
        EXPECT_EQ(std::count_if(owned.begin(), owned.end(), [&](auto& s) { return s.songID == song; }), 1)
            << song;
    }
    EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("purchased_album", {"Grand Finales"}));
    EXPECT_EQ(Text("TopPanel/DiamonValue"), PubMethod::FormatCurrency(Player().diamon, "."));
    Run("tap OKButton");

    // The next album costs more gold than the player has: nothing changes and the store is offered.
    ASSERT_EQ(Menu().HotAlbum()->id, 1);
    Player().gold = 100;
    Run("wait 0.6");
    Run("tap AlbumPurchaseButton");
    Run("wait 0.6");
    Run("tap ConfirmDialog/YesButton");
    Run("wait 0.6");
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("not_enough_gold"));
    EXPECT_EQ(Player().gold, 100);
    EXPECT_EQ(Player().albumsOwner, std::vector<std::int32_t>{2});
}

}  // namespace
}  // namespace Quenvar::Music
