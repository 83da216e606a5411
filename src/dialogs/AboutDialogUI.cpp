/*
 * Closes the about page from its own "Back" button, which only hides the view and destroys
 * nothing.
 */
#include "dialogs/AboutDialogUI.h"

namespace Quenvar::Music {

AboutDialogUI::AboutDialogUI(Ref<SceneObject> root) : DialogView(root) {
    OnClick("Back", [this] { Hide(); });
}

void AboutDialogUI::Hide() {
    if (IsBuilt()) Show(false);
}

void AboutDialogUI::Destroy() {
    if (auto root = Root()) root->Destroy();
}

}  // namespace Quenvar::Music
