#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;
struct PointerHit;
class PointerListener;

/// The colliders of this run of the game, their overlaps, and the pointer picking system that runs once
/// a frame after the updates. Made on first use, which needs a running engine; `Physics` is its public face.
class PhysicsWorld {
public:
    /// Fingers that picking follows; the host reports no more.
    static constexpr int MaxFingers = 10;
    /// The side of a grid cell in world units: about a tile, so that a zone sweeping up a lane looks at a
    /// few cells a frame.
    static constexpr float CellSize = 2;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    // From colliders.
    void Insert(Collider& collider);
    void Remove(Collider& collider);
    void Moved(Collider& collider);
    /// Brings a collider's overlaps up to date with where it is, reporting nothing.
    void Settle(Collider& collider);

    void Translate(SceneObject& object, Vec2 delta);
    Collider* Pick(Vec2 world);

    std::function<std::optional<Vec2>(Vec2)> pixelToWorld;
    std::array<bool, MaxFingers> claimed{};

private:
    struct Crossing {
        double time;
        bool enter;
        Ref<Collider> moving;
        Ref<Collider> other;
    };
    struct Finger {
        Ref<SceneObject> pressed;
        Ref<SceneObject> hovered;
        Vec2 world;
    };

    static bool Reports(const Collider& a, const Collider& b);
    static bool Touching(const Collider& a, const Collider& b);
    static void Link(Collider& a, Collider& b);
    static void Unlink(Collider& a, Collider& b);
    void Cross(Collider& moving, Collider& other, Vec2 delta, std::vector<Crossing>& crossings);
    void Tell(Collider& a, Collider& b, bool enter);

    void RunPicking();
    void CancelPresses();
    /// The object that handles presses on `collider`: its own or the nearest above with a listener.
    static Ref<SceneObject> HandlerOf(Collider* collider);
    static void Send(const Ref<SceneObject>& object, const PointerHit& hit,
                     void (*call)(PointerListener&, const PointerHit&));

    ColliderGrid grid{CellSize};
    std::vector<Collider*> found;
    /// One set of buffers per depth of sweeps started from inside a sweep's callbacks; a deque, so that a
    /// deeper one does not move those in use.
    std::deque<std::vector<Ref<Collider>>> movingBuffers;
    std::deque<std::vector<Crossing>> crossingBuffers;
    std::size_t depth = 0;
    std::array<Finger, MaxFingers> fingers;
};

}  // namespace Quenvar
