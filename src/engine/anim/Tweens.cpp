/*
 * Builds tweens and hands them to the `TweenRunner`, which owns and steps them. The property
 * makers wrap a getter and a setter in a `PropertyTween`: `Begin` reads the start value once, then
 * `Apply` writes the mix of start and goal. Owner and key are separate things: the owner decides
 * how long a tween may touch its target, the key is just what `KillAll` compares.
 */
#include "engine/anim/Tweens.h"

#include <memory>

#include "engine/anim/TweenRunner.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Tweens {
namespace {

// `PropertyTween` picks an overload by its value type, so a new type needs a `Mix` of its own.
float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Lerp(a, b, t);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A tween of one property, read through `Get` as it starts and written through `Set`.
template <class Value, class Get, class Set>
class PropertyTween final : public Tween {
public:
    PropertyTween(Owner owner, const void* target, float seconds, Value to, Get get, Set set)
        : Tween(owner, target, seconds), to(to), get(std::move(get)), set(std::move(set)) {}

private:
    // `Goto` calls this before the first `Apply`, once the delay is over; later loops reuse the
    // same start.
    void Begin() override { from = get(); }
    void Apply(float eased) override { set(Mix(from, to, eased)); }

    Value from{};
    Value to;
    Get get;
    Set set;
};

template <class Value, class Get, class Set>
Tween& Make(Owner owner, const void* target, float seconds, Value to, Get get, Set set) {
    return TweenRunner::Current().Add(std::make_unique<PropertyTween<Value, Get, Set>>(
        owner, target, seconds, to, std::move(get), std::move(set)));
}

/// Calls its action as it completes, and does nothing before.
class CallTween final : public Tween {
public:
    // Loops lengthen the wait but do not repeat the call: 2 seconds with 3 loops calls once, after
    // 6.
    CallTween(Owner owner, float seconds) : Tween(owner, nullptr, seconds) {}

private:
    void Apply(float) override {}
};

}  // namespace

// The lambdas keep a bare pointer. It holds because `object` is also the owner, and the runner and
// sequences check `IsAlive` before they step a tween.
Tween& Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, to, [o] { return o->LocalPosition(); },
        [o](Vec3 position) { o->SetLocalPosition(position); });
}

Tween& MoveX(Ref<SceneObject> object, float x, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, x, [o] { return o->LocalPosition().x; },
        [o](float value) {
            // The position is read afresh at each step, so a `MoveY` running at the same time
            // keeps its progress.
            Vec3 position = o->LocalPosition();
            position.x = value;
            o->SetLocalPosition(position);
        });
}

Tween& MoveY(Ref<SceneObject> object, float y, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, y, [o] { return o->LocalPosition().y; },
        [o](float value) {
            Vec3 position = o->LocalPosition();
            position.y = value;
            o->SetLocalPosition(position);
        });
}

// Shares its key with `Move`. If both run on one object, the one added later writes last in the
// frame and wins.
Tween& MoveWorld(Ref<SceneObject> object, Vec3 to, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, to, [o] { return o->WorldPosition(); },
        [o](Vec3 position) { o->SetWorldPosition(position); });
}

Tween& Scale(Ref<SceneObject> object, Vec2 to, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, to, [o] { return o->LocalScale(); },
        [o](Vec2 scale) { o->SetLocalScale(scale); });
}

Tween& ScaleX(Ref<SceneObject> object, float x, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, x, [o] { return o->LocalScale().x; },
        [o](float value) {
            o->SetLocalScale({value, o->LocalScale().y});
        });
}

Tween& ScaleY(Ref<SceneObject> object, float y, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, y, [o] { return o->LocalScale().y; },
        [o](float value) {
            o->SetLocalScale({o->LocalScale().x, value});
        });
}

// Mixes plain numbers and does not look for the shorter way: from 350 to 10 it turns back through
// 180.
Tween& Rotate(Ref<SceneObject> object, float degrees, float seconds) {
    SceneObject* o = &*object;
    return Make(
        object, o, seconds, degrees, [o] { return o->LocalRotation(); },
        [o](float value) { o->SetLocalRotation(value); });
}

// `tinted` is kept by address, so it must live at least as long as `owner`; `key` protects
// nothing.
Tween& Fade(Tinted& tinted, Owner owner, const void* key, float alpha, float seconds) {
    Tinted* t = &tinted;
    return Make(
        owner, key, seconds, alpha, [t] { return t->Tint().a; },
        [t](float value) { t->SetTint(t->Tint().WithAlpha(value)); });
}

// Writes the whole tint, alpha included, so it competes with a `Fade` running on the same target.
Tween& Colour(Tinted& tinted, Owner owner, const void* key, Color to, float seconds) {
    Tinted* t = &tinted;
    return Make(
        owner, key, seconds, to, [t] { return t->Tint(); }, [t](Color value) { t->SetTint(value); });
}

Tween& FadeGroup(Faded& faded, Owner owner, const void* key, float alpha, float seconds) {
    Faded* f = &faded;
    return Make(
        owner, key, seconds, alpha, [f] { return f->Alpha(); }, [f](float value) { f->SetAlpha(value); });
}

// The start is fixed when the tween is made, not read as it begins. With no key, `KillAll` cannot
// find it until `SetTarget` gives it one.
Tween& Value(Owner owner, float from, float to, float seconds, std::function<void(float)> setter) {
    return Make(
        owner, nullptr, seconds, to, [from] { return from; },
        [setter = std::move(setter)](float value) { setter(value); });
}

// The action takes the completion slot itself, so calling `OnComplete` on the result replaces it.
Tween& Call(Owner owner, float seconds, Action action) {
    return TweenRunner::Current()
        .Add(std::make_unique<CallTween>(owner, seconds))
        .OnComplete(std::move(action));
}

TweenSequence& Sequence(Owner owner) {
    // The cast holds because `Add` returns the very object it was given.
    return static_cast<TweenSequence&>(TweenRunner::Current().Add(std::make_unique<TweenSequence>(owner)));
}

// A tween that joined a sequence has left the running list, so its id finds nothing here.
void Kill(TweenId id, bool complete) {
    if (Tween* tween = TweenRunner::Current().Find(id)) TweenRunner::Current().Kill(*tween, complete);
}

void Complete(TweenId id) {
    Kill(id, true);
}

void KillAll(const void* target, bool complete) {
    TweenRunner::Current().KillAll(target, complete);
}

// The object's address is the key that the makers above store for it.
void KillAll(const SceneObject& object, bool complete) {
    KillAll(static_cast<const void*>(&object), complete);
}

bool IsRunning(TweenId id) {
    return TweenRunner::Current().Find(id) != nullptr;
}

// A sequence counts as one, whatever its parts; tweens still in their delay count too.
std::size_t Count() {
    return TweenRunner::Current().Count();
}

}  // namespace Quenvar::Tweens
