/*
 * Builds a fixed set of bursts in Awake and lends them out by their active state alone, with no
 * separate free list. ShowFxTap takes the first inactive burst, and that burst becomes available
 * again when its object is deactivated. A shared slot leads callers to the current pool.
 */
#include "gameplay/FxTapPool.h"

#include "engine/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "gameplay/FxTap.h"

namespace Quenvar::Music {
namespace {

struct CurrentPool {
    Ref<FxTapPool> pool;
};

}  // namespace

Ref<FxTapPool> FxTapPool::Instance() {
    return SharedExists<CurrentPool>() ? Shared<CurrentPool>().pool : Ref<FxTapPool>();
}

void FxTapPool::Awake() {
    Shared<CurrentPool>().pool = this;
    _fxPools.clear();
    for (int i = 0; i < PoolSize; ++i) {
        auto effect = Templates::Instantiate(_prefabFx, ObjectRef());
        auto tap = effect->Get<FxTap>();
        // A template without an FxTap gets one here, so the Get on the next line finds it.
        if (!tap) effect->Add<FxTap>();
        _fxPools.push_back(effect->Get<FxTap>());
        effect->SetActive(false);
    }
}

void FxTapPool::OnDestroy() {
    // A pool that registered after this one stays in the slot.
    if (SharedExists<CurrentPool>() && Shared<CurrentPool>().pool.Get() == this)
        Shared<CurrentPool>().pool = {};
}

void FxTapPool::ShowFxTap(Vec2 position, const Sprite& sprite) {
    for (auto& effect : _fxPools) {
        if (!effect || effect->Object().ActiveInHierarchy()) continue;
        // Being active is what marks the burst as taken, so a second tap in the same frame picks
        // another one.
        effect->Object().SetActive(true);
        effect->Object().SetWorldPosition({position.x, position.y, 0});
        effect->OnShowFx(sprite);
        return;
    }
}

int FxTapPool::ShowingCount() const {
    int showing = 0;
    for (auto& effect : _fxPools) showing += effect && effect->Object().ActiveInHierarchy();
    return showing;
}

}  // namespace Quenvar::Music
