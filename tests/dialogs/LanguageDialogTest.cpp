/*
 * Checks that a language chosen in the panel takes effect at once: the setting and the stored
 * preference change, the panel redraws its own texts, and the menu behind is told through its
 * callback. One test follows a player from English to Vietnamese and back into the panel.
 */
#include "PlayerDialogs.h"
#include "dialogs/LanguageDialog.h"
#include "menu/ISettingTabUICallback.h"

namespace Quenvar::Music {
namespace {

/// The menu behind the panel, counting what it is told.
struct MenuBehind : ISettingTabUICallback {
    int redrawn = 0;
    void RefreshGameLanguage() override { ++redrawn; }
    void OnButtonClick(SettingTabUIEvent) override {}
};

class LanguagePanel : public PlayerDialogs {
protected:
    LanguageDialog& panel = Dialog<LanguageDialog>(DialogType::LanguageDialog);
    MenuBehind menu;

    // Rows exist only once the panel has been opened, so call this after `OpenLanguageDialog`.
    Ref<SceneObject> Row(std::size_t index) { return panel.View()->Root()->Find("List")->Children()[index]; }
    std::string RowText(std::size_t index) { return Row(index)->Find("LanguageLabel")->Get<Label>()->Text(); }
    bool Marked(std::size_t index) {
        // A row shows either its mark or its choose button, so both are checked.
        return Row(index)->Find("Selected")->ActiveSelf() && !Row(index)->Find("Choose")->ActiveSelf();
    }
};

TEST_F(LanguagePanel, ChoosingALanguageRedrawsThePanelInItAndTellsTheMenu) {
    dialogs.OpenLanguageDialog(&menu);
    RunFor(0.4);
    EXPECT_EQ(Text(panel.View(), "Title"), "Language");
    EXPECT_EQ(RowText(0), "English");
    EXPECT_EQ(RowText(1), "Vietnamese");
    EXPECT_TRUE(Marked(0)) << "the language in use has no button to choose it again";
    EXPECT_FALSE(Marked(1));

    // Every row has a "Choose", and `TapButton` searches the whole view by name, so its wait and
    // tap are repeated here for one row.
    RunFor(0.55);
    Tap(CentrePixel(*Row(1)->Find("Choose")));
    EXPECT_EQ(PreserveSetting::GetInstance().Language(), 1);
    EXPECT_EQ(Preferences::Current().GetInt("tester_Language"), 1) << "kept at once";
    EXPECT_EQ(menu.redrawn, 1);
    EXPECT_TRUE(panel.IsShowing()) << "the panel stays open";
    EXPECT_EQ(Text(panel.View(), "Title"), "Ngôn ngữ");
    EXPECT_EQ(RowText(0), "Tiếng Anh");
    EXPECT_EQ(RowText(1), "Tiếng Việt");
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(0));

    // The rows are made once and reused.
    TapButton(panel.View(), "Close");
    dialogs.OpenLanguageDialog(&menu);
    EXPECT_EQ(panel.View()->Root()->Find("List")->Children().size(), 2u);
    EXPECT_TRUE(Marked(1));
}

}  // namespace
}  // namespace Quenvar::Music
