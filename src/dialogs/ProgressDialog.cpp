/*
 * Picks one of two prefab views by dialog kind, builds it on first use and wraps it in a fresh
 * ProgressDialogUI each time the dialog opens. Progress, tips and hiding are then forwarded to
 * that wrapper, and are dropped while there is none.
 */
#include "dialogs/ProgressDialog.h"

#include "core/services/PubMethodTemplates.h"
#include "dialogs/DialogParts.h"

namespace Quenvar::Music {

ProgressDialog::ProgressDialog() = default;
ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::InitDialog(int dialogType) {
    Ref<SceneObject>& root = dialogType == 0 ? _dialogYoutube : _dialogCollection;
    if (!root) {
        root = PubMethod::GetInstanceGObyPath(dialogType == 0 ? YoutubePrefab : CollectionPrefab,
                                              DialogParts::UiParent());
        if (root) root->SetActive(false);
    }
    // The old wrapper goes first, so that its destructor stops its timers before a new one takes
    // over, perhaps on the same root.
    dialogUI.reset();
    if (root) dialogUI = MakeOwned<ProgressDialogUI>(root);
}

void ProgressDialog::ShowProgressDialog(Action processCallback, Action cancelCallback, int dialogType) {
    InitDialog(dialogType);
    if (dialogUI) dialogUI->ShowDialog(std::move(cancelCallback));
    // Runs even when no view could be built, so the work does not depend on the prefab.
    processCallback();
}

void ProgressDialog::UpdateProgress(float p) {
    if (dialogUI) dialogUI->UpdateProgress(p);
}

void ProgressDialog::SetContentTip(int type, const std::string& titleKey, const std::string& contentKey,
                                   Action callback, const std::vector<std::string>& param) {
    if (dialogUI) dialogUI->SetContentTip(type, titleKey, contentKey, std::move(callback), param);
}

void ProgressDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->HideDialog();
}

bool ProgressDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
