/*
 * Creates a container with one child object per tile kind, then gives each pool its child as
 * parent and a builder bound to that kind's template path.
 */
#include "core/services/ObjectPools.h"

#include "core/services/PubMethodTemplates.h"

namespace Quenvar::Music {
namespace {

Ref<SceneObject> MakeContainer() {
    auto container = SceneObject::Create("Object Pool");
    container->KeepAcrossLoads();
    SceneObject::Create("LongTileParent", container);
    SceneObject::Create("ShortTileParent", container);
    return container;
}

// The lambda copies the builder but only views the path, so the characters must outlive the pool;
// the class constants do.
ObjectPool::Builder From(const ObjectPools::Builder& build, std::string_view templatePath) {
    return [build, templatePath](Ref<SceneObject> parent) { return build(templatePath, parent); };
}

}  // namespace

ObjectPools::ObjectPools() : ObjectPools(PubMethod::GetInstanceGObyPath) {}

// The container is declared before the pools, so it exists when they look up their parents.
ObjectPools::ObjectPools(Builder build)
    : _poolContainer(MakeContainer()),
      longTiles(_poolContainer->FindPath("LongTileParent"), From(build, LongTilePrefab)),
      shortTiles(_poolContainer->FindPath("ShortTileParent"), From(build, ShortTilePrefab)) {}

ObjectPools::~ObjectPools() {
    if (_poolContainer) _poolContainer->Destroy();
}

}  // namespace Quenvar::Music
