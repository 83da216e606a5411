/*
 * Finds a panel by the name in the parameters and wraps it in a new view on each showing, so one
 * dialog can serve several panels.
 */
#include "dialogs/CollectionInfoDialog.h"

#include "core/services/QGCommonFunc.h"
#include "dialogs/DialogParts.h"

namespace Quenvar::Music {

CollectionInfoDialog::CollectionInfoDialog() = default;
CollectionInfoDialog::~CollectionInfoDialog() = default;

void CollectionInfoDialog::ShowDialog(const DialogParam& param) {
    auto found = param.find("panelName");
    // A missing entry and one that holds no string both give null here, and so no panel.
    const std::string* name = found != param.end() ? std::get_if<std::string>(&found->second) : nullptr;
    // Dropped before the lookup, so that IsShowing gives false when no panel is found.
    dialogUI.reset();
    auto panel =
        name ? QGCommonFunc::GetGameObjectByName(DialogParts::UiParent(), *name) : Ref<SceneObject>();
    if (!panel) return;
    dialogUI = MakeOwned<CollectionInfoDialogUI>(panel);
    dialogUI->Show(true);
}

void CollectionInfoDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool CollectionInfoDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
