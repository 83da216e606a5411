#pragma once

#include "engine/math/Vector.h"

namespace Quenvar {

class Collider;

/// One finger's event on a scene object.
struct PointerHit {
    int finger = 0;
    /// Window pixels from the top left, as the host reported them.
    Vec2 pixel;
    /// The same point in the world; for a lift outside the world, where the finger last was in it.
    Vec2 world;
    /// The collider under the finger, or null when there is none (a lift off the object).
    Collider* collider = nullptr;
    /// The finger was lifted by the system (the app lost focus), not by the player.
    bool cancelled = false;
};

/// A component that receives the fingers that press the topmost collider under them, on its own object or
/// on any below it that has no listener of its own. A press goes on belonging to the object it started on:
/// its lift comes there wherever the finger is then. Enter and exit follow a pressed finger as it moves.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(const PointerHit& hit) { (void)hit; }
    virtual void OnPointerUp(const PointerHit& hit) { (void)hit; }
    virtual void OnPointerEnter(const PointerHit& hit) { (void)hit; }
    virtual void OnPointerExit(const PointerHit& hit) { (void)hit; }
};

}  // namespace Quenvar
