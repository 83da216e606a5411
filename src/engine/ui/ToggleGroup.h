#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quenvar {

class Toggle;

/// Toggles of which at most one is on: turning one on turns the others off. Unless switching off is
/// allowed, the one that is on stays on when tapped again.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    /// The toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;

    // The toggles' side.
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    /// `toggle` came on: the others go off.
    void TurnedOn(Toggle& toggle, bool notify);

private:
    std::vector<Ref<Toggle>> toggles;
    bool allowSwitchOff = false;
};

}  // namespace Quenvar
