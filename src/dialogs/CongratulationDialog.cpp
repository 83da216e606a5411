/*
 * Shows a notice through its view, and keeps a second copy of the callback for a close that comes
 * through HideDialog instead of the OK button.
 */
#include "dialogs/CongratulationDialog.h"

namespace Quenvar::Music {

CongratulationDialog::CongratulationDialog() = default;
CongratulationDialog::~CongratulationDialog() = default;

void CongratulationDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab);
}

void CongratulationDialog::ShowCongratulationDialog(std::string titleKey, std::string contentKey,
                                                    std::vector<std::string> contentParams, Action callback,
                                                    std::string txt, bool hideToCallActionValue) {
    // Must come before the call below, which moves the callback into the view.
    closeCallback = callback;
    hideToCallAction = hideToCallActionValue;
    InitDialog();
    if (dialogUI) dialogUI->SetDiscription(titleKey, contentKey, contentParams, std::move(callback), txt);
}

void CongratulationDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
    if (!hideToCallAction) return;
    // Runs last, once the view is hidden, so that a notice the action opens in the same view is
    // not hidden with this one.
    if (auto action = closeCallback) action();
}

bool CongratulationDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
