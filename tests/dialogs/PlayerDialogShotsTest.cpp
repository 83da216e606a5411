/*
 * Walks through the reward and player dialogs in both languages and saves a picture of each state.
 * The test is disabled by its name, so GoogleTest runs it only when told to include disabled
 * tests. It boots a new player, photographs and accepts the policy, then for each language sets
 * the player record, opens a dialog, waits, shoots and closes it. The record is shared by the
 * whole run, so a shot that depends on a streak or a free spin sets those fields first.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodFormat.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/TextLocaliserUI.h"
#include "data/Dates.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/WheelDialog.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: the reward and player dialogs over the menu, in English and
/// Vietnamese, saved as player-dialog-<name>-<window>-<language>.png in the temporary folder. The window
/// comes from PLAYER_DIALOG_WINDOW (720x1280 when unset).
class PlayerDialogLook : public MenuGame {
protected:
    // Builds a streak from the time of the last claim, in milliseconds, and the number of days in
    // a row. The other fields keep their defaults.
    static Data::DailyRewardData Streak(std::int64_t last, int days) {
        Data::DailyRewardData streak;
        streak.lastGetRewardTime = last;
        streak.dailyContinueCount = days;
        return streak;
    }
    void Shot(std::string_view name, std::string_view language) {
        // std::getenv returns null for an unset variable, hence the fallback. A name comes out as
        // player-dialog-wheel-720x1280-vi.png.
        const char* window = std::getenv("PLAYER_DIALOG_WINDOW");
        Run(fmt::format("shot {}/player-dialog-{}-{}-{}.png", std::filesystem::temp_directory_path().string(),
                        name, window ? window : "720x1280", language));
    }
};

TEST_F(PlayerDialogLook, DISABLED_EachDialogInBothLanguages) {
    const char* window = std::getenv("PLAYER_DIALOG_WINDOW");
    BootToMenu({window ? window : "720x1280", "", {}, true});
    Run("wait 1.5");
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    // Switches the language on the fly. The setting comes first because the menu refresh and the
    // reload of the localised labels read it, and the wait lets the new texts settle before a
    // picture.
    auto speak = [&](std::string_view language) {
        PreserveSetting::GetInstance().SetLanguage(language == "vi" ? 1 : 0);
        if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
            menu->View()->RefreshGameLanguage();
        TextLocaliserUI::ReloadAll();
        Run("wait 0.5");
    };
    // The policy shows first on a new player's menu: as it comes, and agreed to.
    for (std::string_view language : {"en", "vi"}) {
        speak(language);
        Shot("policy", language);
    }
    Run("tap PolicyDialog/AgreeToggle");
    Run("wait 0.3");
    // The loop above ended in Vietnamese, so that is the language on screen.
    Shot("policy-agreed", "vi");
    // With the policy accepted, the dialogs below have the menu to themselves.
    Run("tap PolicyDialog/AcceptButton");
    for (std::string_view language : {"en", "vi"}) {
        speak(language);

        // Opens, waits, shoots, then closes everything so that the next picture starts from the
        // bare menu. The seconds pick the moment of an animation to catch.
        auto show = [&](std::string_view name, const std::function<void()>& open, double seconds = 0.6) {
            open();
            Run(fmt::format("wait {}", seconds));
            Shot(name, language);
            dialogs.CloseAllDialog();
            Run("wait 0.1");
        };
        std::int64_t now = PubMethod::NowMilliseconds();
        // Last claimed exactly one day ago with two days counted, which puts Day3 on offer. The
        // flight shot below taps it.
        Player().dailyContinueRewards = Streak(now - Data::Dates::MillisecondsPerDay, 2);
        show("daily", [&] { dialogs.OpenNormalDialog(DialogType::DailyDialog); });
        show(
            "daily-flight",
            [&] {
                dialogs.OpenNormalDialog(DialogType::DailyDialog);
                Run("wait 0.6");
                Run("tap DailyDialog/Day3");
                Run("wait 0.6");
                Run("tap CongratulationPopup/OKButton");
            },
            0.42);
        // Day3 has been claimed by now, so the streak is set afresh. Six days counted make the
        // seventh, the last, the next to claim.
        Player().dailyContinueRewards = Streak(now - Data::Dates::MillisecondsPerDay, 6);
        show("daily-last", [&] { dialogs.OpenNormalDialog(DialogType::DailyDialog); });

        Player().freeWheel = 0;
        show("wheel", [&] { dialogs.OpenNormalDialog(DialogType::WheelDialog); });
        show(
            "wheel-turning",
            [&] {
                dialogs.OpenNormalDialog(DialogType::WheelDialog);
                Run("wait 0.5");
                // Starts the spin without a tap on the button. The picture at 2.2 s has the wheel
                // still turning, and the one at 6.2 s below has the reward up.
                dialogs.GetInstanceDialog<WheelDialog>(DialogType::WheelDialog)->CalculateResult(false, 4000);
            },
            2.2);
        show(
            "wheel-reward",
            [&] {
                dialogs.OpenNormalDialog(DialogType::WheelDialog);
                Run("wait 0.5");
                // Put back to 0 so that this spin starts from the same state, whatever the one
                // before left in the record.
                Player().freeWheel = 0;
                dialogs.GetInstanceDialog<WheelDialog>(DialogType::WheelDialog)->CalculateResult(false, 4000);
            },
            6.2);
        // With the current time here instead of 0, the dialog shows the free spin as already
        // taken.
        Player().freeWheel = now;
        Player().freeWatchWheel = 0;
        show("wheel-used", [&] { dialogs.OpenNormalDialog(DialogType::WheelDialog); });

        show("profile", [&] { dialogs.OpenInfoDialog(nullptr); });
        show("profile-typing", [&] {
            dialogs.OpenInfoDialog(nullptr);
            Run("wait 0.6");
            Run("tap InfoPannel/InputField");
            // A long name with accented letters shows how the field draws both.
            Run("type Nguyễn Thị Minh Khai the Magnificent");
        });
        show("language", [&] { dialogs.OpenLanguageDialog(nullptr); });
        show("rate", [&] { dialogs.OpenNormalDialog(DialogType::RateDialog, {{"fromwhere", 0}}); });
        show(
            "rate-reasons",
            [&] {
                dialogs.OpenNormalDialog(DialogType::RateDialog, {{"fromwhere", 0}});
                Run("wait 0.6");
                Run("tap RateDialog/Star3");
            },
            1.0);
        show("notice", [&] {
            // The word for gold is looked up when the lambda runs, after the switch of language,
            // so it matches the rest of the notice.
            dialogs.OpenCongratulationDialog("congratulation", "got_reward",
                                             {"150", LocalisedText::Of("gold")}, {});
        });
    }
}

}  // namespace
}  // namespace Quenvar::Music
