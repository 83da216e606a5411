/*
 * Serves two views of one rectangle: picking brings the point into the object's own units, while
 * sweeps get the axis-aligned box around its four world corners.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Quenvar {

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : size(size), offset(offset) {}

void BoxCollider::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    size = newSize;
    Reshape();
}

void BoxCollider::SetOffset(Vec2 newOffset) {
    if (newOffset == offset) return;
    offset = newOffset;
    Reshape();
}

bool BoxCollider::Contains(Vec2 world) const {
    Vec2 local = Object().ToLocal(world) - offset;
    // Taking absolutes keeps a negative size pickable: a width of -2 accepts local x from -1 to 1,
    // both ends included.
    return std::abs(local.x) <= std::abs(size.x) / 2 && std::abs(local.y) <= std::abs(size.y) / 2;
}

ColliderShape BoxCollider::ComputeShape() const {
    const SceneObject& object = Object();
    // With a negative size the signs only swap corners, which the minimum and maximum below put
    // back in order.
    Vec2 h = size / 2;
    Vec2 corners[] = {object.ToWorld(offset + Vec2{-h.x, -h.y}), object.ToWorld(offset + Vec2{h.x, -h.y}),
                      object.ToWorld(offset + Vec2{-h.x, h.y}), object.ToWorld(offset + Vec2{h.x, h.y})};
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {false, (low + high) / 2, (high - low) / 2, 0};
}

}  // namespace Quenvar
