#include "dialogs/LuckyDialogResult.h"

#include "core/services/TimerHelper.h"

namespace Quenvar::Music {

LuckyDialogResult::LuckyDialogResult() = default;

LuckyDialogResult::~LuckyDialogResult() {
    TimerHelper::KillTimer(timerID);
}

void LuckyDialogResult::ShowLuckyDialogResult(int value, Action callback) {
    timeDown = ShowTicks;
    closeCallback = std::move(callback);
    DialogView::Build(dialogUI, Prefab);
    if (dialogUI) dialogUI->Show(value);
    // A second showing while the first still counts starts the count again.
    TimerHelper::KillTimer(timerID);
    timerID = TimerHelper::SetRepeatTimer(
        [this] {
            if (timeDown == 0) {
                HideDialog();
                return;
            }
            --timeDown;
        },
        1);
}

void LuckyDialogResult::HideDialog() {
    DialogBase::HideDialog();
    TimerHelper::KillTimer(timerID);
    timerID = -1;
    if (dialogUI) dialogUI->Show(false);
    // Taken first: it runs once however often the dialog is hidden, and it may open this dialog again.
    if (Action closed = std::exchange(closeCallback, {})) closed();
}

bool LuckyDialogResult::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
