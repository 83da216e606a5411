#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Quenvar {

class Graphic;

/// Turns this frame's fingers into interface events. Each press is hit-tested against the canvases from
/// the top (sort order, then tree order) and within a canvas against its raycast targets from the last
/// drawn; the events then go to the nearest object at or above the hit that handles them.
///
/// A finger that moves past the drag threshold starts a drag on the nearest drag handler found at the
/// press; when that is not the pressed object (a button in a scroll view), the press is let go and gives
/// no click. Several fingers are followed at once, each on its own. The focused object (a text field)
/// hears of the frame after the pointers.
///
/// The live event system that was enabled first does the work; the interface root of the game carries it.
class EventSystem : public Component {
public:
    static constexpr int MaxFingers = 10;
    /// Wheel travel per notch, in pixels.
    static constexpr float WheelStep = 60;

    /// The event system at work, or null.
    static EventSystem* Current();

    /// Travel before a press becomes a drag, in pixels of a 720-wide screen (scaled to the screen).
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float value) { dragThreshold = value; }
    float DragThresholdPixels() const;

    /// The object of the topmost raycast target at a window pixel (from the top left), or null: what a
    /// tap there would hit.
    static Ref<SceneObject> ObjectAt(Vec2 pixel);
    /// The same for a point of interface space; also tells which graphic was hit.
    static Ref<SceneObject> Raycast(Vec2 screenPoint, Graphic** graphic = nullptr);

    /// What a finger is doing, for as long as it is down.
    const PointerData& Finger(int finger) const { return fingers[std::size_t(Clamp(finger))]; }

    Ref<SceneObject> Selected() const { return selected; }
    /// Gives `object` the focus (null for none), telling the old and the new.
    void SetSelected(Ref<SceneObject> object);

    /// The first live component of type T on `from` or above it.
    template <class T>
    static T* FindHandler(SceneObject* from, SceneObject** holder = nullptr) {
        for (SceneObject* at = from; at; at = at->Parent().Get())
            for (auto& component : at->Components())
                if (auto* handler = dynamic_cast<T*>(component.get()); handler && component->IsLive()) {
                    if (holder) *holder = at;
                    return handler;
                }
        return nullptr;
    }

    /// Handles this frame's input. The interface calls it before the updates.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static int Clamp(int finger) { return finger < 0 ? 0 : finger >= MaxFingers ? MaxFingers - 1 : finger; }
    void Press(PointerData& data);
    void Move(PointerData& data);
    void Release(PointerData& data, bool cancelled);
    void Scroll(Vec2 screenPoint, float notches);
    void UpdateEntered(PointerData& data);
    /// Lifts every finger in progress, as when the event system stops.
    void ReleaseAll();

    float dragThreshold = 10;
    std::array<PointerData, MaxFingers> fingers;
    std::array<Ref<SceneObject>, MaxFingers> entered;
    Ref<SceneObject> selected;
};

}  // namespace Quenvar
