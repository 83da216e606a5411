/*
 * Keeps idle objects in a queue of references. Building and returning both go through Add, which
 * hides and reparents the object, while Get pops from the front.
 */
#include "core/services/ObjectPool.h"

#include <algorithm>

namespace Quenvar::Music {

ObjectPool::ObjectPool(Ref<SceneObject> parent, Builder build) : parent(parent), build(std::move(build)) {}

void ObjectPool::Init(int number) {
    for (int i = 0; i < number; ++i)
        if (auto made = build(parent)) Add(made);
}

void ObjectPool::Add(Ref<SceneObject> object) {
    if (!object || std::find(queue.begin(), queue.end(), object) != queue.end()) return;
    queue.push_back(object);
    object->SetParent(parent);
    object->SetActive(false);
}

Ref<SceneObject> ObjectPool::Get() {
    // Dead references go first, so a queue holding nothing but destroyed objects counts as empty
    // and is refilled.
    DropDead();
    if (queue.empty()) Init(Refill);
    // Still empty when every build gave null.
    if (queue.empty()) return {};
    Ref<SceneObject> taken = queue.front();
    queue.pop_front();
    return taken;
}

std::size_t ObjectPool::Count() const {
    return std::size_t(std::count_if(queue.begin(), queue.end(),
                                     [](const Ref<SceneObject>& object) { return bool(object); }));
}

void ObjectPool::DropDead() {
    std::erase_if(queue, [](const Ref<SceneObject>& object) { return !object; });
}

}  // namespace Quenvar::Music
