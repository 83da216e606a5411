#include <fmt/format.h>

#include "core/services/Constant.h"
#include "engine/io/Preferences.h"
#include "menu/CommonSys.h"
#include "menu/PagedScrollRect.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

class Pager : public TabsGame {
protected:
    PagedScrollRect& Pages() { return *Menu().View()->Pager(); }
    void Rest() { Run("wait 1"); }
};

TEST_F(Pager, ASwipePastHalfAPageTurnsItAndTheTabBarFollows) {
    Open();
    // Pulled past the first page, it stays there.
    Swipe(200, 700, 600, 700);
    Rest();
    EXPECT_EQ(Pages().Page(), 0);
    EXPECT_TRUE(Pages().AtRest());

    // Less than half a page springs back; more turns it.
    Swipe(600, 700, 450, 700);
    Rest();
    EXPECT_EQ(Pages().Page(), 0);
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::HomeTab);
    Swipe(650, 700, 250, 700);
    Rest();
    EXPECT_EQ(Pages().Page(), 1);
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::MusicTab);
    EXPECT_TRUE(Shows("MusicTab/LevelMusic"));
    EXPECT_FALSE(Shows("PlaySongButton"));

    // On the song list, a swipe along it scrolls the list, and one across it turns the page.
    float before = LevelList().List()->ScrollOffset();
    Swipe(360, 900, 360, 500);
    Rest();
    EXPECT_GT(LevelList().List()->ScrollOffset(), before + 100);
    EXPECT_EQ(Pages().Page(), 1);
    Swipe(650, 700, 250, 720);
    Rest();
    EXPECT_EQ(Pages().Page(), 2);
    EXPECT_EQ(MainMenuSys::currentTab, CommonSys::Instance()->TabList()[2]);
}

TEST_F(Pager, TheMenuOpensOnTheTabItWasLeftOn) {
    struct Case {
        const char* megabytes;
        MainMenuTab tab;
        int page;
        const char* shows;
    };
    for (Case c : {Case{"", MainMenuTab::SettingTab, 4, "SettingTab/Title"},
                   Case{"1024", MainMenuTab::StoreTab, 2, "StoreTab/Title"}}) {
        SCOPED_TRACE(c.page);
        Open({"", c.megabytes, {}});
        MainMenuSys::currentTab = c.tab;
        Reenter();
        EXPECT_EQ(Pages().Page(), c.page);
        EXPECT_TRUE(Shows(c.shows));
        EXPECT_EQ(MainMenuSys::currentTab, c.tab);
        driver.reset();
    }
}

TEST_F(Pager, APageFillsTheScreenAndStaysPutWhileTheWindowIsResized) {
    Open();
    Run("tap MusicButton");
    Rest();
    ASSERT_EQ(Pages().Page(), 1);
    struct Case {
        int width, height;
    };
    for (Case size : {Case{1080, 2340}, Case{768, 1024}, Case{1280, 720}, Case{720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Run(fmt::format("resize {} {}", size.width, size.height));
        Rest();
        EXPECT_EQ(Pages().Page(), 1);
        EXPECT_TRUE(Pages().AtRest());
        // The page is centred, within the screen and most of its height, between the bars; the bar spans
        // the screen's width at its foot.
        auto page = driver->RectOf(*Menu().View()->Music()->Root());
        ASSERT_TRUE(page);
        EXPECT_NEAR(page->Center().x, size.width / 2.0f, 1);
        EXPECT_LE(page->width, size.width + 1.0f);
        EXPECT_GE(page->y, 0);
        EXPECT_LE(page->y + page->height, size.height + 1.0f);
        EXPECT_GT(page->height, 0.75f * float(size.height));
        auto bar = driver->Find("BottomPanel");
        ASSERT_TRUE(bar);
        auto barRect = driver->RectOf(*bar);
        EXPECT_NEAR(barRect->width, float(size.width), 1);
        EXPECT_NEAR(barRect->y + barRect->height, float(size.height), 1);
        EXPECT_FALSE(Shows("HomeTab/PlaySongButton")) << "the page beside it stays out of sight";
        // The size is kept, and the next one is measured against it.
        EXPECT_EQ(Preferences::Current().GetInt(Constant::SCREEN_WIDTH), size.width);
        EXPECT_EQ(Preferences::Current().GetInt(Constant::SCREEN_HEIGHT), size.height);
    }
}

}  // namespace
}  // namespace Quenvar::Music
