#pragma once

#include <cstdint>

#include "dialogs/DailyDialogUI.h"
#include "dialogs/DialogBase.h"
#include "dialogs/IDailyDialogCallback.h"

namespace Quenvar::Music {

/// The seven-day login streak: the next day of the streak can be taken once per calendar day, for the
/// gold or diamonds of the daily-reward table, and each day taken advances the streak.
///
/// A streak broken while the game stays open (two days or more since the last one taken, or a day after
/// the seventh) starts again at day 1, as it does when the save is loaded. A clock set back before the
/// last day taken allows nothing to be taken until it is past that moment again.
class DailyDialog : public DialogBase, public IDailyDialogCallback {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/DailyDialog/DailyDialog";
    static constexpr int StreakDays = 7;

    DailyDialog();
    ~DailyDialog() override;

    /// The parameters are not read.
    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;

    std::vector<DailyRewardStatus> GetDailyStatus() const override;
    /// Takes the day's reward when it is the day to take: the streak advances, the reward is added in
    /// memory, and a notice tells of it; its OK sends the reward flying to the top bar. A day that cannot
    /// be taken now only plays the claim sound.
    void OnGetDailyReward(const Data::DailyRewardConfigData& data) override;

    DailyDialogUI* View() const { return dialogUI.get(); }

private:
    /// Where the streak stands today: the days it counts, and whether the next one may be taken.
    struct Standing {
        int claimed = 0;
        bool canClaim = false;
    };
    static Standing Today();
    void InitDialog();

    Owned<DailyDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
