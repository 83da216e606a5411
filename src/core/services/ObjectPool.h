#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// Ready-made objects of one kind, kept hidden under a parent until taken, so that taking one costs no
/// building. Main thread only.
class ObjectPool {
public:
    /// Makes one new object under `parent`; null when it cannot.
    using Builder = std::function<Ref<SceneObject>(Ref<SceneObject> parent)>;
    /// How many objects are built at once when a taker finds the pool empty.
    static constexpr int Refill = 100;

    ObjectPool(Ref<SceneObject> parent, Builder build);

    /// Builds `number` objects into the pool.
    void Init(int number);
    /// Puts an object back: it goes last, under the pool's parent, hidden. One already in the pool is
    /// ignored.
    void Add(Ref<SceneObject> object);
    /// Takes the oldest object, building `Refill` more first when the pool is empty. It comes out hidden and
    /// still under the pool's parent: the taker shows it and moves it. Null only when nothing can be built.
    Ref<SceneObject> Get();

    /// Idle objects still alive.
    std::size_t Count() const;
    Ref<SceneObject> Parent() const { return parent; }

private:
    /// Drops what was destroyed while idle, as a scene load may do to a moved-out object.
    void DropDead();

    Ref<SceneObject> parent;
    Builder build;
    std::deque<Ref<SceneObject>> queue;
};

}  // namespace Quenvar::Music
