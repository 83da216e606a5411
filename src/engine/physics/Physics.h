#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector.h"

namespace Quenvar {

class Collider;
class SceneObject;

/// Trigger zones and pointer picking over the colliders of the live scenes.
namespace Physics {

/// Moves `object` by `delta` world units, sweeping every live collider on it and below it: each overlap
/// that starts or ends on the way is reported (see `Collider`), in the order the move meets them, however
/// long the move. Colliders that move together report nothing among themselves. Setting a position
/// instead is a jump, which crosses nothing.
void Translate(SceneObject& object, Vec2 delta);

/// The topmost pickable collider that contains the world point: the nearest (smallest world z), and of
/// those the one made last. Null when there is none.
Collider* Pick(Vec2 world);

/// How window pixels become world points for picking: the world camera's conversion, set by whoever
/// owns the camera. Nothing (or no function) means the pixel shows no world, and picks nothing.
void SetPixelToWorld(std::function<std::optional<Vec2>(Vec2 pixel)> convert);

/// The interface took this finger's press: none of its events, up to and including its lift, reach the
/// world. Picking runs after the updates, so the interface claims while it handles the frame's pointer
/// events, before then. Pausing the app drops every claim with the presses.
void ClaimFinger(int finger);
bool IsClaimed(int finger);

}  // namespace Physics
}  // namespace Quenvar
