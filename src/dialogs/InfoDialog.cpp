/*
 * Runs DialogView::Build on every show, then has the view refresh itself; without a view, showing
 * and hiding leave it alone and IsShowing answers false.
 */
#include "dialogs/InfoDialog.h"

namespace Quenvar::Music {

InfoDialog::InfoDialog() = default;
InfoDialog::~InfoDialog() = default;

void InfoDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab);
}

void InfoDialog::ShowInfoDialog(ISettingTabUICallback*) {
    InitDialog();
    if (dialogUI) dialogUI->RefreshData();
}

void InfoDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool InfoDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
