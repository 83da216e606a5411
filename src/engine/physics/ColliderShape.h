#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Quenvar {

/// A collider's place in the world as sweeps see it: an axis-aligned box, or a circle.
struct ColliderShape {
    bool circle = false;
    Vec2 center;
    /// Half the box's width and height; for a circle, its radius twice.
    Vec2 half;
    float radius = 0;

    constexpr Rect Bounds() const { return Rect::FromCorners(center - half, center + half); }
};

}  // namespace Quenvar
