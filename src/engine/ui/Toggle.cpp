/*
 * Holds an on/off value that a click flips, shows it through a mark, and keeps it in step with a
 * ToggleGroup. SetIsOn changes this toggle first and then tells the group, which calls
 * TurnOffForGroup on the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace Quenvar {

constexpr float ToggleSink = 0.06f;

Toggle::Toggle() {
    SetSink(ToggleSink);
}

void Toggle::SetPartNames(std::string newMarkName, bool joinAbove) {
    markName = std::move(newMarkName);
    joinGroupAbove = joinAbove;
}

void Toggle::Start() {
    if (!mark && !markName.empty())
        if (auto found = Object().Find(markName)) SetMark(found->Get<Graphic>());
    // Walks up the parents and stops at the first group, so the nearest wins.
    if (!group && joinGroupAbove)
        for (auto at = Object().Parent(); at; at = at->Parent())
            if (auto found = at->Get<ToggleGroup>()) {
                SetGroup(found);
                break;
            }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto g = group) g->Join(*this);
    ShowMark();
}

void Toggle::OnDestroy() {
    if (auto g = group) g->Leave(*this);
}

void Toggle::SetMark(Ref<Graphic> graphic) {
    mark = graphic;
    ShowMark();
}

// Coming in while on turns off the toggle that was on there, with its event; this one stays on.
void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (value == group) return;
    if (auto old = group) old->Leave(*this);
    group = value;
    if (auto g = group) {
        g->Join(*this);
        // A group holds one toggle on at most: joining one that already has it turns this one off.
        if (isOn && g->ActiveToggle().Get() != this) g->TurnedOn(*this, true);
    }
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn) return;
    if (!value) {
        // In a group that must keep one on, the one that is on stays on.
        if (auto g = group; g && !g->AllowSwitchOff()) return;
    }
    // Set before the group is told, so listeners of the toggles going off already see this one on.
    isOn = value;
    ShowMark();
    if (isOn)
        if (auto g = group) g->TurnedOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

// Writes `isOn` directly, since SetIsOn(false) would be refused in a group that must keep one on.
void Toggle::TurnOffForGroup(bool notify) {
    if (!isOn) return;
    isOn = false;
    ShowMark();
    if (notify) onValueChanged.Invoke(false);
}

void Toggle::OnPointerClick(PointerData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowMark() {
    if (auto m = mark) m->SetEnabled(isOn);
}

}  // namespace Quenvar
