#pragma once

#include "data/tables/RewardType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

/// Rewards that fly: a handful of the reward's icons burst from where it was won and fly to the top
/// bar's counter of that kind (to the top of the screen where no counter shows), drawn over `layer`'s
/// canvas. The icons go once they land; nothing of the flight is left behind.
namespace Quenvar::Music::RewardFlight {

/// Icons in one flight.
constexpr int IconCount = 8;
/// Seconds of the burst, and of the flight after it; the icons leave one after another.
constexpr float BurstSeconds = 0.28f;
constexpr float FlySeconds = 0.6f;
constexpr float Stagger = 0.05f;

/// Sends the icons of `type` from the middle of `from`. `landed` runs as the first icon lands, or at once
/// when there is nothing to fly (a reward without an icon, or no layer).
void Fly(Ref<SceneObject> layer, Ref<SceneObject> from, Data::RewardType type, Action landed = {});

}  // namespace Quenvar::Music::RewardFlight
