#pragma once

#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/RetryCountdown.h"
#include "dialogs/RetryDialogUI.h"

namespace Quenvar::Music {

class IGamePlaySysCallback;

/// The offer to go on with a failed run, counting down from `TIME_TO_WATCH_ADS` seconds. The choice goes
/// to the play screen with its action code: 1 taken, 2 turned down, 3 time out.
///
/// The back key drops it and runs the manager's cancel action for a second chance.
class RetryDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/RetryDialog/RetryDialog";

    RetryDialog();
    ~RetryDialog() override;

    void ShowRetryDialog(IGamePlaySysCallback* callback, int tempAddNote, bool levelRetryEveryTime);
    /// Hides, then tells the play screen, which may offer it again at once.
    void OnRetry(bool retry, int action);

    void HideDialog() override;
    bool IsShowing() const override;
    BackRule OnBack() const override { return BackRule::CancelRetry; }

    RetryDialogUI* View() const { return dialogUI.get(); }
    int TimeDown() const { return countdown.TimeDown(); }

private:
    Owned<RetryDialogUI> dialogUI;
    IGamePlaySysCallback* callback = nullptr;
    RetryCountdown countdown;
    int tempAddNote = 0;
    bool levelRetryEveryTime = false;
};

}  // namespace Quenvar::Music
