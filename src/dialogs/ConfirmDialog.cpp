/*
 * Passes a question's texts and actions to its view, and keeps its own copy of the no-action for a
 * close that comes through HideDialog rather than a button.
 */
#include "dialogs/ConfirmDialog.h"

namespace Quenvar::Music {

ConfirmDialog::ConfirmDialog() = default;
ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab);
}

void ConfirmDialog::ShowConfirmDialog(std::string titleKey, std::string contentKey,
                                      std::vector<std::string> contentParams, std::string leftBtnKey,
                                      std::string rightBtnKey, Action yesAction, Action noAction,
                                      bool hideToCancelValue) {
    // Copied here because noAction is moved into the view below.
    cancelCallback = noAction;
    hideToCancel = hideToCancelValue;
    InitDialog();
    if (dialogUI)
        dialogUI->SetDiscription(titleKey, contentKey, contentParams, leftBtnKey, rightBtnKey,
                                 std::move(yesAction), std::move(noAction));
}

void ConfirmDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
    if (!hideToCancel) return;
    // The view is already hidden, so a question this action opens stays up; the local copy
    // survives that question replacing cancelCallback.
    if (auto action = cancelCallback) action();
}

bool ConfirmDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
