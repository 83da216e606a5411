#include <fmt/format.h>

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

}  // namespace
}  // namespace Quenvar::Music
