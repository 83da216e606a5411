#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Quenvar {

using Action = std::function<void()>;

/// Anything that a `Ref` can point at or that can own a callback: scene objects, components and views.
/// Make, check and destroy these on the main thread only; a handle may be carried through another thread.
class Tracked {
public:
    Tracked();
    /// A copy is a new thing: handles to the original do not reach it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Turns every handle to this null, ahead of its memory being freed.
    void Expire() { life->expired = true; }
    bool IsExpired() const { return life->expired; }

private:
    friend class Owner;

    /// Outlives what it describes and is then reused, with a new generation.
    struct Life {
        std::uint32_t generation = 0;
        bool expired = false;
        Life* nextFree = nullptr;
    };
    static Life* freeLives;

    Life* life;
};

template <class T>
class Ref;

/// Whose lifetime a callback is tied to. Timers, tweens, routines, requests and loads all take one, and
/// drop their callback unrun once the owner is gone. Pass `this`, a `Ref`, or `Owner::Forever()`.
class Owner {
public:
    /// An owner that is already gone.
    Owner() = default;
    Owner(const Tracked* owner)
        : life(owner ? owner->life : nullptr), generation(owner ? owner->life->generation : 0) {}
    template <class T>
    Owner(const Ref<T>& owner) : Owner(owner.owner) {}

    /// For callbacks that touch only what lives as long as the program.
    static Owner Forever();

    bool IsAlive() const { return life && life->generation == generation && !life->expired; }
    bool operator==(const Owner&) const = default;

private:
    const Tracked::Life* life = nullptr;
    std::uint32_t generation = 0;
};

/// Wraps a callback so that calling it does nothing once `owner` is gone.
template <class Callback>
auto Guard(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

[[noreturn]] void ThrowNullRef(const char* mangledType);

/// A checked handle: it turns null when its target is destroyed, and throws if it is used while null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), owner(target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), owner(other.owner) {}

    T* Get() const { return owner.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return owner.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!owner.IsAlive()) ThrowNullRef(typeid(T*).name());
        return *target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    friend class Owner;
    template <class>
    friend class Ref;

    T* target = nullptr;
    Owner owner;
};

/// Expires `thing` now and frees it at the end of the frame, so code still running inside it stays safe.
void Retire(Tracked* thing);

/// Frees what was retired. The engine calls it between frames.
void FreeRetired();

struct Retirer {
    void operator()(Tracked* thing) const { Retire(thing); }
};

/// Sole ownership of a view. Resetting it retires the view, so a view's own click may close it.
template <class T>
using Owned = std::unique_ptr<T, Retirer>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Quenvar
