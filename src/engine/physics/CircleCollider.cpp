/*
 * Measures a circle for the world and tests points against that stored world shape, so picking is
 * as fresh as the last insert or move.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Quenvar {

CircleCollider::CircleCollider(float radius, Vec2 offset) : radius(radius), offset(offset) {}

void CircleCollider::SetOffset(Vec2 newOffset) {
    if (newOffset == offset) return;
    offset = newOffset;
    Reshape();
}

bool CircleCollider::Contains(Vec2 world) const {
    const ColliderShape& shape = WorldShape();
    return (world - shape.center).Length() <= shape.radius;
}

ColliderShape CircleCollider::ComputeShape() const {
    const SceneObject& object = Object();
    Vec2 scale = object.WorldScale();
    // Absolute values let mirrored objects work: radius 0.5 at scale (2, -3) gives 1.5.
    float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return {true, object.ToWorld(offset), {r, r}, r};
}

}  // namespace Quenvar
