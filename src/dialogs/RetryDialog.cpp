/*
 * Joins a view, a countdown and the play screen's callback into one offer. A button press or the
 * end of the count leads to OnRetry, which hides the dialog, stops the count and passes the choice
 * on with the `tempAddNote` value kept from the opening.
 */
#include "dialogs/RetryDialog.h"

#include "core/services/Constant.h"
#include "gameplay/IGamePlaySysCallback.h"

namespace Quenvar::Music {

RetryDialog::RetryDialog() = default;
RetryDialog::~RetryDialog() = default;

void RetryDialog::ShowRetryDialog(IGamePlaySysCallback* playCallback, int addNote, bool retryEveryTime) {
    callback = playCallback;
    tempAddNote = addNote;
    levelRetryEveryTime = retryEveryTime;
    DialogView::Build(dialogUI, Prefab, [this](bool retry, int action) { OnRetry(retry, action); });
    if (dialogUI) dialogUI->Show(levelRetryEveryTime, Constant::TIME_TO_WATCH_ADS);
    // The view already shows the full time, so the first tick writes the same number once more.
    countdown.Start(
        Constant::TIME_TO_WATCH_ADS,
        [this](int secondsLeft) {
            if (dialogUI) dialogUI->SetCoolDown(secondsLeft);
        },
        [this] { OnRetry(false, 3); });
}

void RetryDialog::OnRetry(bool retry, int action) {
    // Hidden first: the answer may offer the retry again in this same view.
    HideDialog();
    if (callback) callback->OnRetry(retry, action, tempAddNote);
}

void RetryDialog::HideDialog() {
    DialogBase::HideDialog();
    // Otherwise the count would go on behind the hidden view and answer later with action 3.
    countdown.Stop();
    if (dialogUI) dialogUI->Show(false);
}

bool RetryDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
