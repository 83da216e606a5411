/*
 * Keeps track of which colliders overlap, and turns sweeps and pointer events into listener calls.
 * Insert and Moved recompute a collider's shape, file it in the grid and settle its overlaps
 * without a report. Translate instead works out the crossings from the shapes before the move,
 * moves the object with settling held back, then links or unlinks and tells pair by pair in order
 * of time. Picking follows each finger from press to lift through the same grid. Listeners may
 * call back in here, so links and finger state are written before they are told.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/input/Input.h"
#include "engine/physics/PointerListener.h"
#include "engine/physics/Sweep.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    return &object == &root || object.IsBelow(root);
}

template <class Listener, class Call>
void TellComponents(SceneObject& object, Call call) {
    // By index, re-checked: a listener may add or destroy components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsLive()) continue;
        if (auto* listener = dynamic_cast<Listener*>(component)) call(*listener);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Systems belong to one run of the engine: one added before it starts would be lost.
    if (!Engine::IsRunning())
        throw std::logic_error("colliders live on the engine's frames: start the engine first");
    Engine::AddSystem(Engine::Stage::AfterUpdate, [] { Current().RunPicking(); });
    Engine::OnPauseChange([](bool paused) {
        if (paused) Current().CancelPresses();
    });
}

PhysicsWorld& PhysicsWorld::Current() {
    return Shared<PhysicsWorld>();
}

bool PhysicsWorld::Reports(const Collider& a, const Collider& b) {
    return (a.trigger || b.trigger) && &a.Object() != &b.Object();
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) {
    // The shorter list is searched: a zone may touch many tiles, a tile few zones.
    const auto& list = a.touching.size() <= b.touching.size() ? a.touching : b.touching;
    const Collider* other = &list == &a.touching ? &b : &a;
    return std::find(list.begin(), list.end(), other) != list.end();
}

// Does not look for an existing entry, so callers check Touching first; a pair linked twice would
// stand twice in both lists.
void PhysicsWorld::Link(Collider& a, Collider& b) {
    a.touching.push_back(&b);
    b.touching.push_back(&a);
}

void PhysicsWorld::Unlink(Collider& a, Collider& b) {
    std::erase(a.touching, &b);
    std::erase(b.touching, &a);
}

void PhysicsWorld::Insert(Collider& collider) {
    // The grid files a collider by its stored shape, so the shape has to be computed first.
    collider.shape = collider.ComputeShape();
    grid.Insert(collider);
    Settle(collider);
}

// Clears each pair from both sides: an entry left in another collider's list would point at one
// that may soon be destroyed.
void PhysicsWorld::Remove(Collider& collider) {
    grid.Remove(collider);
    // Silently: see Collider.
    for (Collider* other : collider.touching) std::erase(other->touching, &collider);
    collider.touching.clear();
}

void PhysicsWorld::Moved(Collider& collider) {
    collider.shape = collider.ComputeShape();
    grid.Update(collider);
    if (!collider.sweeping) Settle(collider);
}

void PhysicsWorld::Settle(Collider& collider) {
    if (!collider.inGrid) return;
    found.clear();
    grid.Query(collider.shape.Bounds(), [&](Collider& other) {
        if (&other != &collider && Reports(collider, other) && Sweep::Overlaps(collider.shape, other.shape))
            found.push_back(&other);
    });
    // Drop what it has left, then add what it has come to.
    for (std::size_t i = 0; i < collider.touching.size();) {
        Collider* other = collider.touching[i];
        if (std::find(found.begin(), found.end(), other) != found.end()) {
            ++i;
            continue;
        }
        std::erase(other->touching, &collider);
        // The last entry fills the gap, so i stays where it is to check that entry next.
        collider.touching[i] = collider.touching.back();
        collider.touching.pop_back();
    }
    for (Collider* other : found)
        if (!Touching(collider, *other)) Link(collider, *other);
}

void PhysicsWorld::Cross(Collider& moving, Collider& other, Vec2 delta, std::vector<Crossing>& crossings) {
    Sweep::Interval when = Sweep::Overlap(moving.shape, other.shape, delta);
    bool was = Touching(moving, other);
    bool insideAtStart = when.At(0);
    if (was && !insideAtStart) {
        // Only a pair whose overlap went stale gets here: it ends where the move begins.
        crossings.push_back({0, false, &moving, &other});
        was = false;
    }
    bool entered = false;
    if (!was && !when.Empty() && when.enter < 1 && when.exit > 0) {
        // A pair that overlaps at the start without being linked has an enter time below 0, and is
        // reported at 0.
        crossings.push_back({std::max(when.enter, 0.0), true, &moving, &other});
        entered = true;
    }
    if ((was || entered) && when.exit <= 1) crossings.push_back({when.exit, false, &moving, &other});
}

void PhysicsWorld::Translate(SceneObject& object, Vec2 delta) {
    if (delta == Vec2{}) return;
    if (depth == movingBuffers.size()) {
        movingBuffers.emplace_back();
        crossingBuffers.emplace_back();
    }
    auto& moving = movingBuffers[depth];
    auto& crossings = crossingBuffers[depth];
    moving.clear();
    crossings.clear();
    object.GetAllInChildren<Collider>(moving);
    std::erase_if(moving, [](const Ref<Collider>& collider) { return !collider->inGrid; });

    for (auto& ref : moving) {
        Collider& collider = *ref;
        // The search area spans the start and end bounds: a box from x 0 to 1 moved by 10 looks
        // from 0 to 11. On a slanted move this takes in colliders the path misses, which Cross
        // then leaves out.
        Rect start = collider.shape.Bounds();
        Rect end{start.x + delta.x, start.y + delta.y, start.width, start.height};
        Rect swept =
            Rect::FromCorners({std::min(start.x, end.x), std::min(start.y, end.y)},
                              {std::max(start.Max().x, end.Max().x), std::max(start.Max().y, end.Max().y)});
        found.clear();
        grid.Query(swept, [&](Collider& other) {
            if (Reports(collider, other) && !IsWithin(other.Object(), object)) found.push_back(&other);
        });
        for (Collider* other : found) Cross(collider, *other, delta, crossings);
    }

    // The move itself reports nothing; the crossings bring the overlaps to where it ends.
    for (auto& collider : moving) collider->sweeping = true;
    Vec3 position = object.WorldPosition();
    // This reaches Moved for the colliders; settling there would link new pairs silently, and the
    // loop below would then skip their enters as already touching.
    object.SetWorldPosition({position.x + delta.x, position.y + delta.y, position.z});
    for (auto& collider : moving)
        if (collider) collider->sweeping = false;

    // The serials settle what time and direction leave equal, so the order of reports does not
    // hang on the order of the grid's lists.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        if (a.time != b.time) return a.time < b.time;
        // Leaving one tile as the next is reached reads in that order.
        if (a.enter != b.enter) return !a.enter;
        return a.other->Serial() != b.other->Serial() ? a.other->Serial() < b.other->Serial()
                                                      : a.moving->Serial() < b.moving->Serial();
    });
    // A listener that calls Translate gets the next set of buffers, leaving this list whole while
    // it is walked.
    ++depth;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        Collider* a = crossings[i].moving.Get();
        Collider* b = crossings[i].other.Get();
        if (!a || !b) continue;
        bool enter = crossings[i].enter;
        // Callbacks before this one may have switched either off, moved it, or settled the pair already.
        if (enter) {
            if (!a->IsLive() || !b->IsLive() || Touching(*a, *b)) continue;
            // Linked before the listeners hear of it, so that a sweep or jump they start finds the
            // pair already up to date.
            Link(*a, *b);
        } else {
            if (!Touching(*a, *b)) continue;
            Unlink(*a, *b);
        }
        Tell(*a, *b, enter);
    }
    --depth;
}

void PhysicsWorld::Tell(Collider& a, Collider& b, bool enter) {
    // The first object's listeners may destroy either collider; the second object is told only if
    // both are still there.
    Ref<Collider> first(&a), second(&b);
    auto tell = [enter](SceneObject& object, Collider& other) {
        TellComponents<TriggerListener>(object, [&](TriggerListener& listener) {
            Contain(enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                if (enter) {
                    listener.OnTriggerEnter(other);
                } else {
                    listener.OnTriggerExit(other);
                }
            });
        });
    };
    tell(a.Object(), b);
    if (first && second) tell(b.Object(), a);
}

Collider* PhysicsWorld::Pick(Vec2 world) {
    Collider* best = nullptr;
    float bestZ = 0;
    // An empty rectangle at the point finds the colliders whose bounds meet it; Contains then
    // decides, as the bounds of a circle or a turned box cover more than the shape.
    grid.Query(Rect{world.x, world.y, 0, 0}, [&](Collider& collider) {
        if (!collider.pickable || !collider.Contains(world)) return;
        float z = collider.Object().WorldPosition().z;
        // Of colliders at z 1, 0 and 0 with serials 9, 4 and 6, the one with serial 6 wins.
        if (!best || z < bestZ || (z == bestZ && collider.serial > best->serial)) {
            best = &collider;
            bestZ = z;
        }
    });
    return best;
}

Ref<SceneObject> PhysicsWorld::HandlerOf(Collider* collider) {
    if (!collider) return {};
    // Climbs from the collider's own object, so a child's listener comes before its parent's; with
    // none up to the root the result is empty.
    for (SceneObject* at = &collider->Object(); at; at = at->Parent().Get()) {
        for (auto& component : at->Components())
            if (component->IsLive() && dynamic_cast<PointerListener*>(component.get())) return at;
    }
    return {};
}

void PhysicsWorld::Send(const Ref<SceneObject>& object, const PointerHit& hit,
                        void (*call)(PointerListener&, const PointerHit&)) {
    if (!object) return;
    TellComponents<PointerListener>(
        *object, [&](PointerListener& listener) { Contain("pointer event", [&] { call(listener, hit); }); });
}

void PhysicsWorld::RunPicking() {
    auto events = Input::Pointers();
    if (events.empty()) return;
    for (const PointerEvent& event : events) {
        if (event.finger < 0 || event.finger >= MaxFingers) continue;
        auto index = std::size_t(event.finger);
        Finger& finger = fingers[index];
        bool lift = event.kind == PointerEvent::Kind::Up || event.kind == PointerEvent::Kind::Cancel;
        if (claimed[index]) {
            // The interface took this press: none of it reaches the world.
            if (lift) claimed[index] = false;
            continue;
        }
        // Without a press on a listener there is nothing to follow, so a finger put down on empty
        // ground and dragged over an object sends no enter.
        if (event.kind != PointerEvent::Kind::Down && !finger.pressed && !finger.hovered) continue;
        std::optional<Vec2> world = pixelToWorld ? pixelToWorld(event.pixel) : std::nullopt;
        if (world) finger.world = *world;
        Collider* hit = world ? Pick(*world) : nullptr;
        PointerHit report{event.finger, event.pixel, finger.world, hit,
                          event.kind == PointerEvent::Kind::Cancel};
        Ref<SceneObject> under = HandlerOf(hit);

        if (event.kind == PointerEvent::Kind::Down) {
            // A press whose lift was lost ends before the next one starts.
            if (finger.pressed) {
                PointerHit lost = report;
                lost.cancelled = true;
                Send(finger.pressed, lost, [](PointerListener& l, const PointerHit& h) { l.OnPointerUp(h); });
            }
            finger.pressed = under;
            finger.hovered = under;
            Send(under, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerEnter(h); });
            Send(under, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerDown(h); });
            continue;
        }
        if (lift) {
            // Copied out so that the finger is already cleared when listeners run. A press on one
            // object dragged onto another ends with an up for the first and an exit for the
            // second.
            Ref<SceneObject> pressed = finger.pressed;
            Ref<SceneObject> hovered = finger.hovered;
            finger = {};
            finger.world = report.world;
            Send(pressed, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerUp(h); });
            Send(hovered, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerExit(h); });
            continue;
        }
        if (under == finger.hovered) continue;
        Ref<SceneObject> left = finger.hovered;
        // Only the hover moves on; the object that took the press stays in pressed, so that it
        // gets the lift.
        finger.hovered = under;
        Send(left, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerExit(h); });
        Send(under, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerEnter(h); });
    }
}

// Ends what each finger holds as a cancelled lift: up, then exit, with no collider hit and the
// last known world point. A later move or lift of that finger then finds nothing held and is
// ignored until its next press.
void PhysicsWorld::CancelPresses() {
    claimed = {};
    for (int i = 0; i < MaxFingers; ++i) {
        Finger& finger = fingers[std::size_t(i)];
        if (!finger.pressed && !finger.hovered) continue;
        PointerHit report{i, {}, finger.world, nullptr, true};
        Ref<SceneObject> pressed = finger.pressed, hovered = finger.hovered;
        finger = {};
        Send(pressed, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerUp(h); });
        Send(hovered, report, [](PointerListener& l, const PointerHit& h) { l.OnPointerExit(h); });
    }
}

}  // namespace Quenvar
