/*
 * Drives the settings tab through the running menu: its switches and language panel, the player's
 * card, and the wording of the tabs in both languages. Settings are read both from the widgets and
 * from PreserveSetting, so a switch that moves without storing its value is caught. Several tests
 * run the game more than once, each time dropping the driver before opening again. The storage
 * folder belongs to the fixture and outlives the driver, which is how kept settings reach the next
 * run.
 */
#include <fmt/format.h>

#include <regex>

#include "core/services/PreserveSetting.h"
#include "engine/render/Font.h"
#include "engine/ui/Toggle.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

class SettingTab : public TabsGame {
protected:
    // The tab must be on screen, as the result of the search is used without a check.
    bool IsOn(const char* toggle) {
        return driver->Find(fmt::format("SettingTab/{}", toggle))->Get<Toggle>()->IsOn();
    }
    void ShowTab() {
        Run("tap SettingButton");
        Run("wait 1");
    }
};

TEST_F(SettingTab, SwitchesTakeEffectAtOnceAndAreKeptForTheNextRun) {
    Open();
    ShowTab();
    // The starting states are asserted because a tap only flips a switch: the values expected
    // below are the opposites of these.
    ASSERT_TRUE(IsOn("SoundToggle"));
    ASSERT_FALSE(IsOn("SoundClickToggle"));
    ASSERT_TRUE(IsOn("VibrateToggle"));
    for (const char* toggle :
         {"SettingTab/SoundToggle", "SettingTab/SoundClickToggle", "SettingTab/VibrateToggle"}) {
        Run(fmt::format("tap {}", toggle));
        Pause();
    }
    PreserveSetting& settings = PreserveSetting::GetInstance();
    EXPECT_EQ(settings.GameMusicVolume(), 0);
    EXPECT_EQ(settings.GameMusicVolumeClick(), 1);
    EXPECT_FALSE(settings.VibrateIsOn());
    // The music is silenced at once, and each switch says what it is.
    EXPECT_FALSE(Audio().MusicSourceRoot()->ActiveSelf());
    EXPECT_EQ(Text("SettingTab/SoundToggle/TextOff"), Shown("off"));
    EXPECT_EQ(Text("SettingTab/SoundClickToggle/TextOn"), Shown("on"));
    // Notices cannot be switched on.
    Run("tap SettingTab/PushNoticeToggle");
    EXPECT_FALSE(IsOn("PushNoticeToggle"));

    // The language changes at once in its panel, and stays.
    Run("tap SettingTab/Language");
    Pause();
    Run("tap LanguagePannel/Choose");
    Pause();
    // Language 1 is Vietnamese, 0 English.
    EXPECT_EQ(settings.Language(), 1);
    EXPECT_EQ(Text("SettingTab/Title"), Shown("menu_tab_setting"));
    EXPECT_EQ(Text("SettingTab/LanguageText"), Shown("language_1"));
    EXPECT_EQ(Text("BottomPanel/SettingButton/Label"), Shown("menu_tab_setting"));

    // Ends the first run, so what the second one shows must come from what was stored.
    driver.reset();
    Open();
    ShowTab();
    EXPECT_FALSE(IsOn("SoundToggle"));
    EXPECT_TRUE(IsOn("SoundClickToggle"));
    EXPECT_FALSE(IsOn("VibrateToggle"));
    EXPECT_FALSE(Audio().MusicSourceRoot()->ActiveSelf());
    EXPECT_EQ(PreserveSetting::GetInstance().Language(), 1);
    // A literal text, so the check does not depend on looking up the key in the current language.
    EXPECT_EQ(Text("SettingTab/Title"), "Cài đặt");
}

TEST_F(SettingTab, ShowsThePlayersCardAndTheStoreOnlyWhereItIsADialog) {
    // An empty size leaves the memory variable unset; "1024" gives the small menu, where the store
    // is a tab of its own.
    for (const char* megabytes : {"", "1024"}) {
        SCOPED_TRACE(megabytes);
        Open({"", megabytes, {}});
        ShowTab();
        EXPECT_EQ(Text("SettingTab/PlayerID"), fmt::format("ID: {}", Player().playerID));
        EXPECT_EQ(Text("SettingTab/PlayerLevel"), fmt::format("Lv. {}", Player().level));
        // The version is the build's.
        EXPECT_EQ(Text("SettingTab/VersionName"), Shown("setting_version", {QUENVAR_VERSION}));
        // Where the store is a tab, the settings must not offer a second way in.
        bool dialog = std::string(megabytes).empty();
        EXPECT_EQ(Shows("SettingTab/NormalGroup/StoreButton"), dialog);
        if (dialog) {
            Run("tap SettingTab/NormalGroup/StoreButton");
            Pause();
            EXPECT_TRUE(Shows("ShopPannel/GoldButton/Select"));
        }
        driver.reset();
    }
}

/// No tab shows a text key in place of its text, in either language or shape of the menu, and a tab in
/// Vietnamese is set in the very faces of its English self: one family, bold where bold.
TEST_F(SettingTab, EveryTabIsWordedInBothLanguages) {
    // Matches lower-case words joined by underscores, such as "menu_tab_setting". The whole text
    // has to match, so "Lv. 4" is no key.
    const std::regex key("[a-z]+(_[a-z0-9]+)+");
    // A label without a font of its own is judged by the default one, so both cases compare by
    // name.
    auto faceOf = [](const Label& label) {
        return (label.GetFont() ? *label.GetFont() : Font::Default()).Name();
    };
    for (const char* megabytes : {"", "1024"}) {
        Open({"", megabytes, {}});
        // Lives through both languages of one menu shape, but not longer: the next shape builds
        // its own labels.
        std::vector<std::pair<Ref<Label>, std::string>> englishFaces;
        // English has to come first, as its pass records the faces that the Vietnamese pass
        // compares with.
        for (int language : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} MB, language {}", megabytes, language));
            PreserveSetting::GetInstance().SetLanguage(language);
            Menu().RefreshGameLanguage();
            for (const char* button : {"HomeButton", "MusicButton", "StoreButton", "SettingButton"}) {
                // The bar differs between the menu shapes, so a button that is not shown is passed
                // over.
                if (!Shows(button)) continue;
                Run(fmt::format("tap {}", button));
                Run("wait 1");
                int texts = 0;
                nlohmann::json seen = Run("see QGameUI/MainMenu");
                for (auto& object : seen["objects"]) {
                    if (!object.contains("text")) continue;
                    ++texts;
                    std::string text = object["text"];
                    EXPECT_FALSE(std::regex_match(text, key)) << object["path"] << ": " << text;
                }
                // Without a minimum, a tab that showed no texts would pass the key check.
                EXPECT_GT(texts, 5) << button;
                for (const std::string& label : ClippedLabels()) ADD_FAILURE() << "cut short: " << label;
                std::vector<Ref<Label>> labels;
                QGameCore::GetInstance().GetUIParentGO()->GetAllInChildren<Label>(labels);
                for (auto& label : labels) {
                    // Having a rectangle serves as the test for being on screen; empty labels have
                    // no face worth comparing.
                    if (label->Text().empty() || !driver->RectOf(label->Object())) continue;
                    if (language == 0) englishFaces.emplace_back(label, faceOf(*label));
                }
                for (auto& [label, face] : englishFaces) {
                    // The list holds labels from every tab visited in English, so those not on
                    // screen now are left for their own tab's turn.
                    if (language == 1 && label && driver->RectOf(label->Object())) {
                        EXPECT_EQ(faceOf(*label), face) << label->Object().Name() << ": " << label->Text();
                    }
                }
            }
        }
        driver.reset();
    }
}

}  // namespace
}  // namespace Quenvar::Music
