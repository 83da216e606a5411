/*
 * Keeps the settings of a group and has the controls below refresh when a live group's
 * interactable flag changes, or when a locking group is switched on or off; AllowsInteraction
 * finds the answer by climbing from the object to the top.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Quenvar {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (IsLive()) RefreshControls();
}

void CanvasGroup::OnEnable() {
    if (!interactable) RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (!interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() {
    // The controls below show their disabled look at once.
    std::vector<Ref<Selectable>> below;
    Object().GetAllInChildren(below);
    for (auto& selectable : below) selectable->RefreshState();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        for (auto& component : at->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (!group || !group->IsLive()) continue;
            if (!group->interactable) return false;
            // Tested after the group's own setting, so a locked group still blocks its controls
            // even when it ignores its parents.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Quenvar
