/*
 * Creates the dialog's store page on the first Bind, keeps it for later calls, and stops its
 * countdown whenever Hide runs.
 */
#include "menu/StoreDialogUI.h"

namespace Quenvar::Music {

StoreDialogUI::StoreDialogUI(Ref<SceneObject> root) : DialogView(root) {}

void StoreDialogUI::Bind(IStoreTabUICallback* callback, Action close) {
    if (page) return;
    page = std::make_unique<StoreTabUI>(Root(), callback, StoreTabUI::DialogNames());
    OnClick("Close", std::move(close));
}

void StoreDialogUI::Hide() {
    if (page) page->StopCountdown();
    Show(false);
}

}  // namespace Quenvar::Music
