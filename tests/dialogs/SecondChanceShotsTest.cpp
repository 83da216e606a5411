/*
 * Opens a series of dialogs over the running menu, lets each reach a chosen moment and saves a
 * picture of it, once in each of two languages, then pictures a frame-rate overlay and a splash
 * screen. It asserts nothing about the pictures, so somebody has to look at them. Time and
 * screenshots go through text commands given to Run, `wait` and `shot`, while the dialogs are
 * opened by direct calls.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/services/Constant.h"
#include "core/services/PreserveSetting.h"
#include "core/widgets/ShowFPS.h"
#include "core/widgets/SplashScreen.h"
#include "core/widgets/TextLocaliserUI.h"
#include "dialogs/DialogParts.h"
#include "dialogs/GameDialogMgr.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: the reward ladder, level-up, lucky box, retry and revive dialogs,
/// the frame-rate overlay and the splash over the menu, in English and Vietnamese, saved as
/// run-dialog-<name>-<window>-<language>.png in the temporary folder. The window comes from
/// PLAYER_DIALOG_WINDOW (720x1280 when unset).
class RunDialogLook : public MenuGame {
protected:
    void Shot(std::string_view name, std::string_view language) {
        // The variable only names the file here; the window itself is sized at boot from the same
        // variable. Both places need the same fallback, or the file name would not match the
        // picture.
        const char* window = std::getenv("PLAYER_DIALOG_WINDOW");
        Run(fmt::format("shot {}/run-dialog-{}-{}-{}.png", std::filesystem::temp_directory_path().string(),
                        name, window ? window : "720x1280", language));
    }
    // Dereferences the pointer unchecked, so the user data must exist by then; the test calls this
    // only after BootToMenu.
    static Data::UserData& Player() { return *Data::StaticData::Current().userData; }
};

// GoogleTest skips a test with the DISABLED_ prefix unless it is run with
// --gtest_also_run_disabled_tests.
TEST_F(RunDialogLook, DISABLED_EachDialogInBothLanguages) {
    const char* window = std::getenv("PLAYER_DIALOG_WINDOW");
    BootToMenu({window ? window : "720x1280", "", {}});
    Run("wait 1.5");
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    for (std::string_view language : {"en", "vi"}) {
        // The setting has to change first: the menu refresh and the label reload after it bring
        // the new language to texts that are already on screen.
        PreserveSetting::GetInstance().SetLanguage(language == "vi" ? 1 : 0);
        if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
            menu->View()->RefreshGameLanguage();
        TextLocaliserUI::ReloadAll();
        Run("wait 0.5");
        // `seconds` picks the moment of the dialog's animation that is pictured, counted from its
        // opening. Closing everything and waiting briefly keeps one dialog out of the next one's
        // picture.
        auto show = [&](std::string_view name, const std::function<void()>& open, double seconds = 0.6) {
            open();
            Run(fmt::format("wait {}", seconds));
            Shot(name, language);
            dialogs.CloseAllDialog();
            Run("wait 0.1");
        };
        // Some pictures depend on the stored player data as well as on the arguments, so the data
        // is set before the dialog opens.
        Player().watchAdsData.watchCount = 3;
        show("ads", [&] { dialogs.OpenNormalDialog(DialogType::AdsDialog); });
        Player().watchAdsData.watchCount = 7;
        show("ads-done", [&] { dialogs.OpenNormalDialog(DialogType::AdsDialog); });
        show(
            "levelup",
            [&] {
                dialogs.OpenNormalDialog(DialogType::LevelUpDialog, {{"levelUpQueue", std::deque<int>{1}}});
            },
            3.2);
        show(
            "levelup-coming",
            [&] {
                dialogs.OpenNormalDialog(DialogType::LevelUpDialog, {{"levelUpQueue", std::deque<int>{2}}});
            },
            1.65);
        // Null callbacks and an empty action are enough, as no button is pressed while the
        // pictures are taken.
        show("lucky-gold",
             [&] { dialogs.OpenLuckyDialog(nullptr, nullptr, true, Constant::RANDOM_LUCKYGOLD, {}); });
        show("lucky-gem",
             [&] { dialogs.OpenLuckyDialog(nullptr, nullptr, true, Constant::RANDOM_LUCKYGCOIN, {}); });
        show(
            "lucky-result", [&] { dialogs.OpenLuckyDialogResult(Constant::RANDOM_LUCKYGOLD, {}); }, 0.9);
        show(
            "lucky-result-gem", [&] { dialogs.OpenLuckyDialogResult(Constant::RANDOM_LUCKYGCOIN, {}); }, 1.4);
        show(
            "retry", [&] { dialogs.OpenRetryDialog(nullptr, 0, false, {}); }, 2.2);
        show("retry-every-time", [&] { dialogs.OpenRetryDialog(nullptr, 0, true, {}); });
        // The number of revives bought decides the offer: 1 and 3 show a price, and the 0 set
        // further down leaves the free revive.
        Player().lifePlay = 1;
        show(
            "revive", [&] { dialogs.OpenReviveDialog(nullptr, 0, false, 2, 37, false, {}); }, 1.2);
        Player().lifePlay = 3;
        show(
            "revive-crowns", [&] { dialogs.OpenReviveDialog(nullptr, 0, false, 5, 120, true, {}); }, 3);
        Player().lifePlay = 0;
        show("revive-free", [&] { dialogs.OpenReviveDialog(nullptr, 0, false, 0, 4, false, {}); });
    }
    auto overlay = SceneObject::Create("Debug");
    overlay->Add<ShowFPS>();
    Run("wait 1");
    Shot("fps", "en");
    // Removed before the splash is made, so that the overlay stays out of the splash pictures.
    overlay->Destroy();
    // The pointer keeps the splash object alive over both pictures, which are taken at least 0.6 s
    // and 1.2 s after its creation.
    auto splash = std::make_unique<SplashScreen>(DialogParts::UiParent(), [] {});
    Run("wait 0.6");
    Shot("splash", "en");
    Run("wait 0.6");
    Shot("splash-gone", "en");
}

}  // namespace
}  // namespace Quenvar::Music
