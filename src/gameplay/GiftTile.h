#pragma once

#include <optional>

#include "data/tables/RewardData.h"
#include "engine/physics/PointerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {
class ClipPlayer;
class Collider;
class SceneObject;
}  // namespace Quenvar

namespace Quenvar::Music {

class IGamePlaySysCallback;

/// A gift box riding on a free lane of a row. A tap flies it up the screen, opens it and hands its reward
/// to the play screen; the bottom zone reports one that goes by unopened.
///
/// Parts: "Content" (the box), a clip player on the box's object with "idle" and "disappear", and the tap
/// collider on the box's object.
class GiftTile : public Component, public PointerListener {
public:
    /// Where the box flies on a tap: this far below the top of the view, and how long it takes.
    static constexpr float FlyBelowTop = 4;
    static constexpr float FlySeconds = 0.25f;

    void InitGift(std::optional<Data::RewardData> reward, IGamePlaySysCallback* callback);
    void OnPointerDown(const PointerHit& hit) override;

    const std::optional<Data::RewardData>& Reward() const { return giftReward; }
    /// Flying or opening after a tap.
    bool Opening() const { return opening; }

protected:
    void Awake() override;

private:
    void Opened();

    IGamePlaySysCallback* callback = nullptr;
    std::optional<Data::RewardData> giftReward;
    Ref<SceneObject> content;
    Ref<ClipPlayer> anim;
    Ref<Collider> TapCollider;
    Ref<SceneObject> homeParent;
    Vec3 homePosition;
    bool opening = false;
};

}  // namespace Quenvar::Music
