#pragma once

#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/RetryCountdown.h"
#include "dialogs/ReviveDialogUI.h"

namespace Quenvar::Music {

class IGamePlaySysCallback;

/// The offer to revive a failed run where it stopped, counting down from `TIME_TO_REVIVE` seconds over
/// the run's stars or crowns and notes. The choice goes to the play screen's revival with its action
/// code: 1 taken, 2 turned down, 3 time out.
///
/// No advertisement is shown in this game: the watch button revives for free. The condition button
/// revives for the price of the revives already bought in this run (the player's `lifePlay`).
///
/// The back key drops it and runs the manager's cancel action for a second chance.
class ReviveDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/ReviveDialog/ReviveDialog";

    ReviveDialog();
    ~ReviveDialog() override;

    /// `levelRetryEveryTime` is not read.
    void ShowReviveDialog(IGamePlaySysCallback* callback, int tempAddNote, bool levelRetryEveryTime,
                          int iStar, int iNodeCount, bool isCrown);
    /// Hides, then tells the play screen, which may offer it again at once.
    void OnRetryRevive(bool retry, bool retryAds, int action, int iLife);

    void HideDialog() override;
    bool IsShowing() const override;
    BackRule OnBack() const override { return BackRule::CancelRetry; }

    ReviveDialogUI* View() const { return dialogUI.get(); }
    int TimeDown() const { return countdown.TimeDown(); }

private:
    static int LifePlay();

    Owned<ReviveDialogUI> dialogUI;
    IGamePlaySysCallback* callback = nullptr;
    RetryCountdown countdown;
    int tempAddNote = 0;
};

}  // namespace Quenvar::Music
