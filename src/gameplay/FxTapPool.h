#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

class FxTap;

/// The play scene's tap bursts, made once when the scene loads so that a tap never builds anything.
class FxTapPool : public Component {
public:
    static constexpr int PoolSize = 20;

    explicit FxTapPool(std::string prefab = {}) : _prefabFx(std::move(prefab)) {}

    /// The pool of the current scene, or null when it has none.
    static Ref<FxTapPool> Instance();

    /// Shows a burst at `position` with the tapped tile's picture; nothing when all of them are showing.
    void ShowFxTap(Vec2 position, const Sprite& sprite);
    int ShowingCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _prefabFx;
    std::vector<Ref<FxTap>> _fxPools;
};

}  // namespace Quenvar::Music
