/*
 * Reduces enabling, object activity and destruction to one live flag, and calls the hooks when it
 * flips. SetLive is where these paths meet, and it also joins or leaves ComponentLoop.
 */
#include "engine/scene/Component.h"

#include "engine/Log.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {

Component::~Component() = default;

Ref<SceneObject> Component::ObjectRef() const {
    return object;
}

void Component::SetEnabled(bool enable) {
    if (enabled == enable || destroyed) return;
    enabled = enable;
    SetLive(enabled && object->ActiveInHierarchy());
}

void Component::Destroy() {
    if (destroyed) return;
    // Must come before `destroyed` is set: SetLive does nothing after that, so OnDisable and
    // leaving the loop would be skipped.
    SetLive(false);
    destroyed = true;
    Contain("OnDestroy", [this] { OnDestroy(); });
    object->RemoveComponent(this);
}

void Component::WantMoveNotices() {
    if (movesNoticed) return;
    movesNoticed = true;
    // An object's count covers its own components and those below it; `movesNoticed` keeps a
    // component from being counted twice.
    for (SceneObject* at = object; at; at = at->parent) ++at->moveWatchers;
}

void Component::SetLive(bool nowLive) {
    if (destroyed || live == nowLive) return;
    live = nowLive;
    if (live) {
        if (!awoken) {
            awoken = true;
            Contain("Awake", [this] { Awake(); });
            // Awake may have disabled or destroyed it.
            if (!live) return;
        }
        ComponentLoop::Join(*this);
        Contain("OnEnable", [this] { OnEnable(); });
    } else {
        ComponentLoop::Leave(*this);
        Contain("OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace Quenvar
