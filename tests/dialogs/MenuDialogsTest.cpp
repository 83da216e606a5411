/*
 * Plays the whole game through text commands (tap, type, wait, back) and checks the menu's dialogs
 * by what is on screen, in the player record and in the stored preferences. A test boots to the
 * menu, waits 1.5 s for the cover to go down, then taps object paths such as HomeTab/LuckyButton.
 * Waits between steps let panels and tabs finish moving before the next tap. The game lives in the
 * fixture's driver, so replacing the driver is what restarts it. Where the screen cannot tell
 * enough, a test asks GameDialogMgr directly.
 */
#include <fmt/format.h>

#include <regex>

#include "core/services/Constant.h"
#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodFormat.h"
#include "dialogs/DailyDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/WheelDialog.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {
namespace {

/// The dialogs as the menu opens them, in the whole game.
class MenuDialogs : public MenuGame {
protected:
    /// Quits and starts the game again on the same storage folder, back to the menu.
    void Restart() {
        // The old game has to be gone before the new one is built. Assigning the new driver
        // straight away would construct it while the old one was still alive.
        driver.reset();
        driver = std::make_unique<Driver>();
        Run("until HomeTab");
    }
};

TEST_F(MenuDialogs, ThePolicyWaitsForTheAgreementAndOnceAcceptedNeverReturns) {
    BootToMenu({.firstStart = true});
    // Once the menu's cover is down.
    Run("wait 1.5");
    ASSERT_TRUE(Shows("PolicyDialog/AcceptButton"));
    EXPECT_TRUE(Shows("PolicyDialog/TermsButton"));
    EXPECT_FALSE(Shows("PolicyDialog/VideoTermsButton")) << "the video site has no address here";
    // Accepting before agreeing does nothing.
    driver->Run("tap PolicyDialog/AcceptButton");
    // The dialog gets time to close, so finding it still there means that the tap was refused and
    // not that it was looked at too early.
    Run("wait 0.6");
    EXPECT_TRUE(Shows("PolicyDialog/AcceptButton"));
    EXPECT_EQ(Preferences::Current().GetInt(Constant::POLICY_KEY), 0);

    // The toggle decides, both ways.
    Run("tap PolicyDialog/AgreeToggle");
    Run("tap PolicyDialog/AgreeToggle");
    driver->Run("tap PolicyDialog/AcceptButton");
    Run("wait 0.6");
    EXPECT_TRUE(Shows("PolicyDialog/AcceptButton"));
    Run("tap PolicyDialog/AgreeToggle");
    Run("tap PolicyDialog/AcceptButton");
    Run("wait 0.2");
    EXPECT_FALSE(Shows("PolicyDialog"));
    // This stored value outlives the driver, and the restart below relies on it.
    EXPECT_EQ(Preferences::Current().GetInt(Constant::POLICY_KEY), 1);

    Restart();
    Run("wait 1.5");
    EXPECT_FALSE(Shows("PolicyDialog")) << "the next start asks no more";
}

TEST_F(MenuDialogs, TheHomeTabOpensTheWheelAndTheDailyReward) {
    BootToMenu();
    Run("wait 1.5");
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();

    Run("tap HomeTab/LuckyButton");
    Run("wait 0.6");
    EXPECT_TRUE(dialogs.GetInstanceDialog(DialogType::WheelDialog)->IsShowing());
    EXPECT_TRUE(Shows("WheelDialog/SpinButton"));
    Run("back");
    EXPECT_FALSE(dialogs.GetInstanceDialog(DialogType::WheelDialog)->IsShowing());

    Run("wait 0.6");
    Run("tap HomeTab/RewardButton");
    Run("wait 0.6");
    EXPECT_TRUE(Shows("DailyDialog/Day1"));
    // Copied just before the tap, so the difference is the reward of Day1 alone. The gold is in
    // the record at the tap, before the popup is confirmed.
    int gold = Player().gold;
    Run("tap DailyDialog/Day1");
    EXPECT_GT(Player().gold, gold);
    Run("wait 0.6");
    Run("tap CongratulationPopup/OKButton");
    Run("wait 1.5");
    // The label holds formatted text, so the record's number goes through the same formatter
    // before the two are compared.
    EXPECT_EQ(Text("TopPanel/GoldValue"), PubMethod::FormatCurrency(Player().gold)) << "the top bar follows";
}

TEST_F(MenuDialogs, TheSettingTabRenamesAndSwitchesTheLanguageThroughTheirPanels) {
    BootToMenu();
    Run("wait 1.5");
    Run("tap SettingButton");
    Run("wait 1");

    Run("tap SettingTab/InfoButton");
    Run("wait 0.6");
    Run("tap InfoPannel/InputField");
    Run("type Lan Anh");
    Run("wait 0.6");
    Run("tap InfoPannel/ChangeButton");
    EXPECT_EQ(Player().playerName, "Lan Anh");
    EXPECT_EQ(Text("SettingTab/PlayerName"), "Lan Anh") << "the tab behind shows the new name";
    // Without its space it is a new name, which costs diamonds; typed again as it stands it costs nothing.
    const int diamonds = Player().diamon;
    // Both passes expect the same balance. The first pays CHANGE_NAME_COST, the second types the
    // name already in use and pays nothing more. The starting balance was read after the change to
    // "Lan Anh", so the price of that one plays no part.
    for (int time = 0; time < 2; ++time) {
        Run("wait 0.6");
        Run("tap InfoPannel/InputField");
        Run("type LanAnh");
        Run("wait 0.6");
        Run("tap InfoPannel/ChangeButton");
        EXPECT_EQ(Player().playerName, "LanAnh");
        EXPECT_EQ(Player().diamon, diamonds - Constant::CHANGE_NAME_COST) << time;
    }
    // Holds the names given up, oldest first: the player's ID stood as the name at the start. The
    // current name is not in it, and typing LanAnh a second time added no entry.
    EXPECT_EQ(Player().playerNameHistory, (std::vector<std::string>{Player().playerID, "Lan Anh"}));
    Run("back");

    Run("wait 0.6");
    Run("tap SettingTab/Language");
    Run("wait 0.6");
    Run("tap LanguagePannel/Choose");
    EXPECT_EQ(Text("LanguagePannel/Title"), "Ngôn ngữ");
    EXPECT_EQ(Text("BottomPanel/SettingButton/Label"), "Cài đặt") << "the menu behind reads Vietnamese";
    EXPECT_TRUE(Shows("LanguagePannel/Title")) << "the panel stays open";
}

/// Every dialog of the menu, in both languages and on the shortest screen, shows its texts whole and no
/// text key in place of one.
TEST_F(MenuDialogs, EveryDialogIsWordedInBothLanguagesAndItsTextsFit) {
    // Matches lower-case words joined by underscores, such as got_reward. At least one underscore
    // is needed, so a plain word passes. The match is against the whole text, so a key inside a
    // longer sentence is not caught.
    const std::regex key("[a-z]+(_[a-z0-9]+)+");
    // The taps run in order from the home tab, and the path in shows must be visible after the
    // last one.
    struct Opening {
        const char* shows;
        std::vector<const char*> taps;
    };
    // Order matters within a row: SettingTab paths need the setting tab opened first, and the
    // reasons of the rating (Toggle0) come up after a choice of fewer than five stars.
    const Opening openings[] = {
        {"WheelDialog/SpinButton", {"HomeTab/LuckyButton"}},
        {"DailyDialog/Day7", {"HomeTab/RewardButton"}},
        {"ShopPannel/GoldButton/Select", {"AddGoldButton"}},
        {"ShopPannel/LifeButton/Select", {"AddLifeButton"}},
        {"ShopPannel/DiamondButton/Select", {"AddDiamonButton"}},
        {"ConfirmDialog/YesButton", {"AlbumPurchaseButton"}},
        {"InfoPannel/InputField", {"SettingButton", "SettingTab/InfoButton"}},
        {"LanguagePannel/Title", {"SettingButton", "SettingTab/Language"}},
        {"RateDialog/Toggle0", {"SettingButton", "SettingTab/RateUsButton", "RateDialog/Star3"}},
    };
    for (const char* window : {"768x1024"}) {
        BootToMenu({window, "", {}});
        Run("wait 1.5");
        for (int language : {0, 1}) {
            // The setting alone does not reword labels already on screen, so the menu is refreshed
            // after it. 0 is English and 1 Vietnamese.
            PreserveSetting::GetInstance().SetLanguage(language);
            QGameCore::GetInstance().GetSubSys<MainMenuSys>()->RefreshGameLanguage();
            for (const Opening& opening : openings) {
                // Names the dialog, window and language in a failure, which would otherwise point
                // at the same line for each round of the loops.
                SCOPED_TRACE(fmt::format("{}, {}, language {}", opening.shows, window, language));
                for (const char* tap : opening.taps) {
                    Run(fmt::format("tap {}", tap));
                    Run("wait 0.5");
                }
                EXPECT_TRUE(Shows(opening.shows));
                nlohmann::json seen = Run("see QGameUI");
                for (auto& object : seen["objects"]) {
                    // Indexing a missing key would insert a null here, and turning that into a
                    // string throws.
                    if (!object.contains("text")) continue;
                    EXPECT_FALSE(std::regex_match(std::string(object["text"]), key)) << object["path"];
                }
                for (const std::string& label : ClippedLabels()) ADD_FAILURE() << "cut short: " << label;
                // Back to the home tab with no dialog open, which is where the taps of the next
                // row start from.
                GameDialogMgr::GetInstance().CloseAllDialog();
                Run("tap HomeButton");
                Run("wait 0.5");
            }
        }
        driver.reset();
    }
}

TEST_F(MenuDialogs, AnInfoPanelOfATabHidesOnATapHoweverOftenItIsOpened) {
    BootToMenu();
    Run("wait 1.5");
    // The Library tab's explanatory panel, on its page.
    Run("tap LibraryButton");
    Run("wait 1");
    auto panel =
        QGCommonFunc::GetGameObjectByName(QGameCore::GetInstance().GetUIParentGO(), "CollectionInfoPannel");
    ASSERT_TRUE(panel);
    auto area = panel->Find("Panel");

    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    DialogBase* info = dialogs.GetInstanceDialog(DialogType::CollectionInfoDialog);
    // Opened twice with no closing in between, so a handler added on each opening would make the
    // count below 2.
    for (int opening = 0; opening < 2; ++opening)
        dialogs.OpenNormalDialog(DialogType::CollectionInfoDialog, {{"panelName", "CollectionInfoPannel"}});
    EXPECT_TRUE(info->IsShowing());
    EXPECT_EQ(area->Get<Button>()->onClick.Count(), 1u) << "the tap's handler is replaced, not added to";
    Run("tap CollectionInfoPannel/Panel");
    EXPECT_FALSE(info->IsShowing());
    EXPECT_EQ(dialogs.GetCurrentDialog(), nullptr);

    // A name no panel has opens nothing.
    dialogs.OpenNormalDialog(DialogType::YoutubeInfoDialog, {{"panelName", "NoSuchPannel"}});
    // A failed opening must not stay behind as the current dialog.
    EXPECT_EQ(dialogs.GetCurrentDialog(), nullptr);
}

}  // namespace
}  // namespace Quenvar::Music
