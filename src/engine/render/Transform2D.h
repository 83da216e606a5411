#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Vector.h"

namespace Quenvar {

/// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Drawing code uses it to carry a shape's own
/// units to pixels in one step.
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform2D Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    /// Degrees, anticlockwise in a Y-up space.
    static Transform2D Rotation(float degrees) {
        float radians = degrees * std::numbers::pi_v<float> / 180;
        float cos = std::cos(radians), sin = std::sin(radians);
        return {cos, sin, -sin, cos, 0, 0};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies only the linear part, for directions and sizes.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// `o` first, then this.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The map back; a collapsed map (zero scale) gives the identity's zero: everything to the origin.
    constexpr Transform2D Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace Quenvar
