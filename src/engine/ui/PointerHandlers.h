#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// One finger (or the mouse, finger 0) as the interface follows it from press to lift. Positions are in
/// interface space: pixels from the lower left of the screen, Y up.
struct PointerData {
    int finger = 0;
    Vec2 position;
    /// Travel since this finger's previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// For scroll events: positive Y when the wheel turns away from the player, in pixels.
    Vec2 scrollDelta;
    /// The object of the raycast target under the finger now.
    Ref<SceneObject> hit;
    /// The object that took the press (its down handler, else its click handler), until the lift or until
    /// a drag that someone else takes.
    Ref<SceneObject> pressed;
    /// The object that takes this finger's drag, found at the press.
    Ref<SceneObject> dragTarget;
    bool dragging = false;
    /// Whether a lift over the pressed object still counts as a click.
    bool eligibleForClick = false;
    /// The finger is down.
    bool down = false;

    /// The travel since the press.
    Vec2 PressTravel() const { return position - pressPosition; }
};

// The events of the interface. A component that implements one of these takes that event for its object
// and for every object below it that does not take it itself: a drag on a button inside a scroll view
// reaches the scroll view.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& data) = 0;
};

/// A press and a lift over the same object, with no drag between them.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& data) = 0;
};

/// A pressed finger came over the object, or left it.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};

/// The press that may become a drag, before the drag threshold is passed: a scroll view stops gliding.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerData& data) = 0;
};

/// The mouse wheel over the object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& data) = 0;
};

/// The object took or lost the keyboard focus.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    /// Each frame while it has the focus, after the pointers.
    virtual void OnUpdateSelected() {}
};

}  // namespace Quenvar
