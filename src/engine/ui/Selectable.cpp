/*
 * Turns finger events and the interactable flag into a state, then moves a tint and a shrink
 * towards what that state asks. The pointer handlers only note which finger holds the control and
 * whether it is over it; RefreshState weighs those notes and, on a change, starts the fade through
 * Apply. Tick does the moving and returns whether there is still a way to go.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Quenvar {

void Selectable::Awake() {
    RectTransform::Of(Object());
}
namespace {

// Each channel moves by at most `step` and stops on its goal: from 1 to 0.78 with step 0.1 gives
// 0.9, 0.8, 0.78.
Color Towards(Color from, Color to, float step) {
    auto move = [step](float a, float b) { return a < b ? std::min(b, a + step) : std::max(b, a - step); };
    return {move(from.r, to.r), move(from.g, to.g), move(from.b, to.b), move(from.a, to.a)};
}

}  // namespace

Selectable::Selectable() = default;

void Selectable::OnEnable() {
    RefreshState();
    Apply(true);
}

void Selectable::OnDisable() {
    held = false;
    inside = false;
    holdingFinger = -1;
    // Set directly, not through RefreshState, so OnStateChanged is not called for a control going
    // away.
    state = State::Normal;
    // Give the scale back now: a control hidden while pressed must not come back small.
    Apply(true);
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable && IsLive() && CanvasGroup::AllowsInteraction(Object());
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetSet ? targetGraphic : Get<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    // The old graphic gets white back first, or it would keep the last tint for good.
    if (auto old = TargetGraphic()) old->SetStateTint(Color::White());
    targetGraphic = graphic;
    targetSet = true;
    Apply(true);
}

void Selectable::SetTints(const Tints& value) {
    tints = value;
    Apply(true);
}

void Selectable::RefreshState() {
    // Disabled wins over a hold. A finger that slides off keeps `held`, so sliding back on presses
    // again.
    State now = !IsInteractable() ? State::Disabled : held && inside ? State::Pressed : State::Normal;
    if (now == state) return;
    state = now;
    if (IsLive()) {
        Apply(false);
        OnStateChanged(state);
    }
}

void Selectable::OnPointerDown(PointerData& data) {
    if (!IsInteractable() || held) return;
    held = true;
    inside = true;
    holdingFinger = data.finger;
    RefreshState();
}

void Selectable::OnPointerUp(PointerData& data) {
    if (data.finger != holdingFinger) return;
    held = false;
    holdingFinger = -1;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerData& data) {
    if (data.finger != holdingFinger) return;
    inside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerData& data) {
    if (data.finger != holdingFinger) return;
    inside = false;
    RefreshState();
}

Color Selectable::TargetTint() const {
    switch (state) {
        case State::Pressed: return tints.pressed;
        case State::Disabled: return tints.disabled;
        case State::Normal: break;
    }
    return tints.normal;
}

void Selectable::Apply(bool instantly) {
    if (instantly || tints.fadeDuration <= 0) {
        tintNow = TargetTint();
        depthNow = state == State::Pressed ? 1.0f : 0.0f;
        Tick(0);
        return;
    }
    UiSystem::Get().StartTicking(this, this);
}

bool Selectable::Tick(float delta) {
    // With a fade of 0.08 s, a 0.02 s tick gives 0.25, so full depth takes four ticks.
    float step = tints.fadeDuration > 0 ? delta / tints.fadeDuration : 1;
    tintNow = Towards(tintNow, TargetTint(), step);
    if (auto graphic = TargetGraphic()) graphic->SetStateTint(tintNow);

    float depth = state == State::Pressed && sink > 0 ? 1.0f : 0.0f;
    depthNow = depthNow < depth ? std::min(depth, depthNow + step) : std::max(depth, depthNow - step);
    if (depthNow > 0) {
        // Taken only once per press: reading the scale again while sunk would shrink it further
        // each tick.
        if (!sunk) {
            restScale = Object().LocalScale();
            sunk = true;
        }
        // Eased, so the press lands softly.
        float eased = depthNow * (2 - depthNow);
        Object().SetLocalScale(restScale * (1 - sink * eased));
    } else if (sunk) {
        Object().SetLocalScale(restScale);
        sunk = false;
    }
    return tintNow != TargetTint() || depthNow != depth;
}

}  // namespace Quenvar
