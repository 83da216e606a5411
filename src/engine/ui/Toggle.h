#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Quenvar {

class ToggleGroup;

/// A control that is on or off, flipped by a tap. Its mark (a check, a highlight) shows only while it is
/// on. In a group, at most one toggle is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Toggle();

    /// Called with the new value whenever it changes.
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Sets the value; `notify` false changes it silently, as when a view is filled from data.
    void SetIsOn(bool value, bool notify = true);
    Ref<Graphic> Mark() const { return mark; }
    void SetMark(Ref<Graphic> graphic);
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);
    /// Found when the toggle starts, for templates: the mark by name below it (unless set), and the
    /// nearest group above it when `joinGroupAbove`.
    void SetPartNames(std::string markName, bool joinGroupAbove);

    void OnPointerClick(PointerData& data) override;
    /// The group turns this one off because another came on.
    void TurnOffForGroup(bool notify);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowMark();

    bool isOn = false;
    Ref<Graphic> mark;
    Ref<ToggleGroup> group;
    std::string markName;
    bool joinGroupAbove = false;
};

}  // namespace Quenvar
