/*
 * Keeps a list of toggles and, when one reports that it came on, turns the others off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Quenvar {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (auto& toggle : toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return {};
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    for (auto& t : toggles)
        if (t.Get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles, [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    // A copy, because turning a toggle off can run listeners that join or leave, which would
    // change the list under the loop.
    auto copy = toggles;
    for (auto& other : copy)
        if (other && other.Get() != &toggle) other->TurnOffForGroup(notify);
}

}  // namespace Quenvar
