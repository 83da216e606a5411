#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"

namespace Quenvar {

class SceneObject;

/// A piece of behaviour or data on a scene object. The engine calls its hooks on the main thread:
/// `Awake` once when it is first active, `Start` before its first update, `OnEnable`/`OnDisable` as it
/// joins and leaves the live scene, `OnDestroy` once when it or its object is destroyed.
///
/// Per-frame hooks cost only the components that ask for them: call `WantUpdates` in the constructor.
class Component : public Tracked {
public:
    /// Which per-frame hooks a component takes part in.
    enum Phase : std::uint8_t {
        UpdatePhase = 1,
        LateUpdatePhase = 2,
        FixedUpdatePhase = 4,
    };

    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object; }
    Ref<SceneObject> ObjectRef() const;
    /// The first component of type T on the same object.
    template <class T>
    Ref<T> Get() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an object that is active with all its parents.
    bool IsLive() const { return live; }

    /// Destroys this component alone, now; its memory goes at the end of the frame.
    void Destroy();

protected:
    void WantUpdates(std::uint8_t phases) { wanted = phases; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*deltaTime*/) {}
    /// The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The object's place in the world changed: it, or one of its parents, moved, turned or scaled.
    /// Called only for components that asked with `WantMoveNotices`.
    virtual void OnMoved() {}
    void WantMoveNotices();

private:
    friend class SceneObject;
    friend class ComponentLoop;

    /// Called by the object as its live state changes.
    void SetLive(bool nowLive);

    SceneObject* object = nullptr;
    bool enabled = true;
    bool live = false;
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    bool movesNoticed = false;
    std::uint8_t wanted = 0;
    /// Where this component sits in each per-frame list, so that leaving one costs nothing.
    std::int32_t slots[3] = {-1, -1, -1};
};

}  // namespace Quenvar
