/*
 * Keeps one shared about page whose view is built on showing, tested before each use and dropped
 * on destroy, so a later showing starts afresh.
 */
#include "dialogs/AboutDialog.h"

#include "engine/Shared.h"

namespace Quenvar::Music {

AboutDialog& AboutDialog::GetInstance() {
    return Shared<AboutDialog>();
}

void AboutDialog::ShowAboutDialog() {
    DialogView::Build(dialogUI, Prefab);
    if (dialogUI) dialogUI->Show(true);
}

void AboutDialog::Hide() {
    if (dialogUI) dialogUI->Hide();
}

void AboutDialog::Destroy() {
    if (dialogUI) dialogUI->Destroy();
    dialogUI.reset();
}

}  // namespace Quenvar::Music
