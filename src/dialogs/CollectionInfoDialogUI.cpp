#include "dialogs/CollectionInfoDialogUI.h"

#include "core/services/QGCommonFunc.h"
#include "engine/ui/Button.h"

namespace Quenvar::Music {

CollectionInfoDialogUI::CollectionInfoDialogUI(Ref<SceneObject> root) : rootObj(root) {
    auto panel = QGCommonFunc::GetGameObjectByName(root, "Panel");
    if (!panel) return;
    // Replaced, not added to: the panel is wrapped again on every showing.
    auto button = QGCommonFunc::AddSingleComponent<Button>(panel);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(root, [root] {
        if (root) root->SetActive(false);
    });
}

void CollectionInfoDialogUI::Show(bool show) {
    if (!rootObj) return;
    if (show) rootObj->SetAsLastSibling();
    rootObj->SetActive(show);
}

}  // namespace Quenvar::Music
