#pragma once

#include <concepts>
#include <functional>

#include "engine/anim/Faded.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSequence.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Tinted.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// Changes over time, run by the engine once a frame after the updates. Each maker starts a tween on the
/// next frame and returns it for setting up (see `Tween`). Tweens of an object or of a component live only
/// as long as it does; values and calls as long as the owner given.
namespace Tweens {

// Place, in the object's parent's units; `z` is kept by the one-axis forms.
Tween& Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween& MoveX(Ref<SceneObject> object, float x, float seconds);
Tween& MoveY(Ref<SceneObject> object, float y, float seconds);
Tween& MoveWorld(Ref<SceneObject> object, Vec3 to, float seconds);
Tween& Scale(Ref<SceneObject> object, Vec2 to, float seconds);
Tween& ScaleX(Ref<SceneObject> object, float x, float seconds);
Tween& ScaleY(Ref<SceneObject> object, float y, float seconds);
/// Local rotation in degrees, anticlockwise; 360 turns once.
Tween& Rotate(Ref<SceneObject> object, float degrees, float seconds);

/// The alpha of what `tinted` draws; its colour is left to other tweens. `key` is what `KillAll` finds it by.
Tween& Fade(Tinted& tinted, Owner owner, const void* key, float alpha, float seconds);
Tween& Colour(Tinted& tinted, Owner owner, const void* key, Color to, float seconds);
/// The alpha of a whole subtree.
Tween& FadeGroup(Faded& faded, Owner owner, const void* key, float alpha, float seconds);

/// The key of a tween of `thing`: its object, for a component.
template <class T>
const void* KeyOf(const T& thing) {
    if constexpr (std::derived_from<T, Component>) {
        return &thing.Object();
    } else {
        return &thing;
    }
}

template <class T>
requires std::derived_from<T, Tinted> Tween& Fade(const Ref<T>& target, float alpha, float seconds) {
    return Fade(*target, target, KeyOf(*target), alpha, seconds);
}
template <class T>
requires std::derived_from<T, Tinted> Tween& Colour(const Ref<T>& target, Color to, float seconds) {
    return Colour(*target, target, KeyOf(*target), to, seconds);
}
template <class T>
requires std::derived_from<T, Faded> Tween& FadeGroup(const Ref<T>& target, float alpha, float seconds) {
    return FadeGroup(*target, target, KeyOf(*target), alpha, seconds);
}

/// Calls `setter` each frame with a value going from `from` to `to`.
Tween& Value(Owner owner, float from, float to, float seconds, std::function<void(float)> setter);
/// Calls `action` once, `seconds` from now: a delayed call that can be killed, completed or run on real time.
Tween& Call(Owner owner, float seconds, Action action);
/// An empty sequence to lay tweens out on.
TweenSequence& Sequence(Owner owner);

/// Stops a tween where it is; with `complete` it first jumps to its end and runs its completion. An id
/// that is not running is ignored.
void Kill(TweenId id, bool complete = false);
void Complete(TweenId id);
/// Kills every running tween whose target is `target` (tweens inside sequences go with their sequence).
void KillAll(const void* target, bool complete = false);
void KillAll(const SceneObject& object, bool complete = false);
bool IsRunning(TweenId id);
std::size_t Count();

}  // namespace Tweens
}  // namespace Quenvar
