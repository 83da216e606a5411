/*
 * Turns the queued pointer events of a frame into calls on handler components, found by walking up
 * from the graphic that was hit. Process sends each event to Press, Move or Release, and these
 * share one PointerData per finger, which records the hit, the pressed object and the drag target
 * between events. The entered objects sit in an array of their own, and the focus is shared by all
 * fingers. Handlers may destroy objects or move the focus, so state is updated before they are
 * called and targets are held by Ref.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar {
namespace {

/// Calls `call` on every live handler of type T on `object`. Returns whether there was one.
template <class T, class Call>
bool ExecuteOn(SceneObject* object, Call call) {
    if (!object) return false;
    Ref<SceneObject> keep = object;
    bool handled = false;
    // By index and re-checked: a handler may destroy its object, or add and remove components.
    for (std::size_t i = 0; keep && i < object->Components().size(); ++i) {
        // The raw pointer is used only before the handler runs; the next round asks the object for
        // its list again.
        Component* component = object->Components()[i].get();
        auto* handler = dynamic_cast<T*>(component);
        if (!handler || !component->IsLive()) continue;
        handled = true;
        // Handlers of one object are called separately, and handled is set beforehand, so it
        // reports that a live handler existed, not how its call went.
        Contain("interface event", [&] { call(*handler); });
    }
    return handled;
}

/// Sends the event to the nearest object at or above `from` that handles it; returns that object.
template <class T, class Call>
SceneObject* ExecuteUp(SceneObject* from, Call call) {
    // FindHandler writes the holder only when it finds one, so it has to start as null.
    SceneObject* holder = nullptr;
    if (!EventSystem::FindHandler<T>(from, &holder)) return nullptr;
    // The holder is read back through the reference, since the call may have destroyed it.
    Ref<SceneObject> keep = holder;
    ExecuteOn<T>(holder, call);
    return keep.Get();
}

struct HitVisitor : CanvasVisitor {
    Vec2 point;
    Graphic* hit = nullptr;
    void Visit(Graphic& graphic, const CanvasWalkState& state) override {
        if (!graphic.RaycastTarget() || !state.blocksRaycasts) return;
        // A graphic cut off by a mask or scroll area takes no pointer outside the visible part,
        // even where its own rectangle contains the point.
        if (state.clipped && !state.clip.Contains(point)) return;
        // Later graphics draw over earlier ones, so the last one that contains the point is on top.
        if (graphic.HitTest(point)) hit = &graphic;
    }
};

}  // namespace

EventSystem* EventSystem::Current() {
    return UiSystem::Get().CurrentEventSystem();
}

void EventSystem::OnEnable() {
    UiSystem::Get().AddEventSystem(this);
}

void EventSystem::OnDisable() {
    // Fingers and focus are let go while the system is still registered, so the handlers told here
    // run before it leaves the list.
    ReleaseAll();
    SetSelected({});
    UiSystem::Get().RemoveEventSystem(this);
}

float EventSystem::DragThresholdPixels() const {
    // The scale never goes below one: a threshold of 10 becomes 20 on a screen 1440 wide, but
    // stays 10 on one 360 wide.
    return dragThreshold * std::max(1.0f, float(UiSystem::ScreenSize().width) / 720.0f);
}

Ref<SceneObject> EventSystem::ObjectAt(Vec2 pixel) {
    UiSystem::Get().Prepare();
    return Raycast(UiSystem::PixelToScreen(pixel));
}

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint, Graphic** graphic) {
    const auto& layers = UiSystem::Get().Layers();
    // Layers are searched from the last one back, and the first with a hit ends the search, so
    // lower canvases are not walked at all.
    for (auto at = layers.rbegin(); at != layers.rend(); ++at) {
        HitVisitor visitor;
        visitor.point = screenPoint;
        (*at)->Walk(visitor);
        if (visitor.hit) {
            if (graphic) *graphic = visitor.hit;
            return visitor.hit->ObjectRef();
        }
    }
    if (graphic) *graphic = nullptr;
    return {};
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    // Selecting the focused object again sends nothing, which also ends the recursion when a
    // handler selects its own object.
    if (object == selected) return;
    Ref<SceneObject> old = selected;
    // Stored before either handler runs, so one that asks for the selection already sees the new
    // one.
    selected = object;
    ExecuteOn<SelectHandler>(old.Get(), [](SelectHandler& h) { h.OnDeselect(); });
    // The old one may have moved the focus again while it let go.
    if (selected == object) ExecuteOn<SelectHandler>(object.Get(), [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    for (const PointerEvent& event : Input::Pointers()) {
        // The finger number indexes both per-finger arrays, so numbers outside 0 to 9 are dropped
        // here and later code relies on it.
        if (event.finger < 0 || event.finger >= MaxFingers) continue;
        PointerData& data = fingers[std::size_t(event.finger)];
        Vec2 position = UiSystem::PixelToScreen(event.pixel);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                // A second Down without an Up ends the old press as cancelled, so its handlers
                // still get their release before the data is reset.
                if (data.down) Release(data, true);
                data = PointerData{};
                data.finger = event.finger;
                data.position = position;
                Press(data);
                break;
            case PointerEvent::Kind::Move:
                // Moves without a press are ignored, including those of a finger that ReleaseAll
                // has already lifted.
                if (!data.down) break;
                // The delta is the step since this finger's previous event, not since the press,
                // so it must be taken before the position is overwritten.
                data.delta = position - data.position;
                data.position = position;
                Move(data);
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                if (!data.down) break;
                data.delta = position - data.position;
                data.position = position;
                Release(data, event.kind == PointerEvent::Kind::Cancel);
                break;
        }
    }
    if (Input::Wheel() != 0) Scroll(UiSystem::PixelToScreen(Input::WheelPixel()), Input::Wheel());
    if (auto focus = selected)
        ExecuteOn<SelectHandler>(focus.Get(), [](SelectHandler& h) { h.OnUpdateSelected(); });
}

void EventSystem::Press(PointerData& data) {
    data.down = true;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.hit = Raycast(data.position);
    // A finger that lands on the interface does not also tap the world beneath it.
    if (data.hit) Physics::ClaimFinger(data.finger);

    // A press anywhere but on the focused object takes the focus away.
    if (selected) {
        SceneObject* focusTarget = nullptr;
        FindHandler<SelectHandler>(data.hit.Get(), &focusTarget);
        // This only clears the focus; giving it to the new object is left to that object's own
        // handlers.
        if (focusTarget != selected.Get()) SetSelected({});
    }
    UpdateEntered(data);
    SceneObject* pressed =
        ExecuteUp<PointerDownHandler>(data.hit.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler, the nearest click handler counts as pressed, so that Release can
    // match it for a click.
    if (!pressed) FindHandler<PointerClickHandler>(data.hit.Get(), &pressed);
    data.pressed = pressed;
    SceneObject* dragTarget = nullptr;
    // The drag target is chosen once, at the press, and keeps the drag even when the finger leaves
    // it.
    FindHandler<DragHandler>(data.hit.Get(), &dragTarget);
    data.dragTarget = dragTarget;
    ExecuteOn<InitializePotentialDragHandler>(
        dragTarget, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerData& data) {
    data.hit = Raycast(data.position);
    UpdateEntered(data);
    if (!data.dragTarget) return;
    if (!data.dragging && data.PressTravel().Length() >= DragThresholdPixels()) {
        data.dragging = true;
        ExecuteOn<BeginDragHandler>(data.dragTarget.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Someone else took the drag: the press is let go without a click.
        if (data.pressed != data.dragTarget) {
            Ref<SceneObject> pressed = data.pressed;
            // Cleared before the handler is told, so Release does not send it a second pointer up.
            data.pressed = {};
            data.eligibleForClick = false;
            ExecuteOn<PointerUpHandler>(pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        }
    }
    // The move that crosses the threshold sends both the begin and the first drag.
    if (data.dragging) ExecuteOn<DragHandler>(data.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerData& data, bool cancelled) {
    data.hit = Raycast(data.position);
    // Marked as up before any handler runs: one that disables this system leads to ReleaseAll,
    // which then skips this finger.
    data.down = false;
    Ref<SceneObject> pressed = data.pressed;
    ExecuteOn<PointerUpHandler>(pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickTarget = nullptr;
    FindHandler<PointerClickHandler>(data.hit.Get(), &clickTarget);
    // A click needs the finger to lift over the same click handler it pressed; sliding off a
    // button and lifting elsewhere gives none.
    if (!cancelled && pressed && pressed.Get() == clickTarget && data.eligibleForClick)
        ExecuteOn<PointerClickHandler>(pressed.Get(),
                                       [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        ExecuteOn<EndDragHandler>(data.dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.hit = {};
    // With the finger up no target is looked for, so this sends the exit to whatever was entered.
    UpdateEntered(data);
    data.pressed = {};
    data.dragTarget = {};
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::UpdateEntered(PointerData& data) {
    SceneObject* target = nullptr;
    if (data.down) FindHandler<PointerEnterHandler>(data.hit.Get(), &target);
    auto& current = entered[std::size_t(data.finger)];
    if (current.Get() == target) return;
    Ref<SceneObject> old = current;
    // Swapped before the handlers run, so a nested call does not send the same exit twice.
    current = target;
    ExecuteOn<PointerExitHandler>(old.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    ExecuteOn<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Scroll(Vec2 screenPoint, float notches) {
    // The wheel gets its own short-lived data, leaving the fingers' presses and drags untouched.
    // Two notches give a delta of 120.
    PointerData data;
    data.position = screenPoint;
    data.scrollDelta = {0, notches * WheelStep};
    data.hit = Raycast(screenPoint);
    ExecuteUp<ScrollHandler>(data.hit.Get(), [&](ScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ReleaseAll() {
    // Released as cancelled, so handlers see the pointer go up and drags end, but no click
    // follows.
    for (auto& data : fingers)
        if (data.down) Release(data, true);
}

}  // namespace Quenvar
