#include "engine/physics/Sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenvar::Sweep {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr Interval Never{0, 0};
constexpr Interval Always{-Infinity, Infinity};

/// When a point at p + v·t is strictly within `half` of 0 on one axis.
Interval Slab(double p, double v, double half) {
    if (v == 0) return std::abs(p) < half ? Always : Never;
    double a = (-half - p) / v, b = (half - p) / v;
    return {std::min(a, b), std::max(a, b)};
}

Interval Both(Interval a, Interval b) {
    return {std::max(a.enter, b.enter), std::min(a.exit, b.exit)};
}

/// When a point at p + v·t is strictly inside the box of half extents `half` centred on 0.
Interval PointInBox(Vec2 p, Vec2 v, double halfX, double halfY) {
    return Both(Slab(p.x, v.x, halfX), Slab(p.y, v.y, halfY));
}

/// When a point at p + v·t is strictly inside the circle of `radius` centred on `c`.
Interval PointInCircle(Vec2 p, Vec2 v, Vec2 c, double radius) {
    double px = double(p.x) - c.x, py = double(p.y) - c.y;
    double a = double(v.x) * v.x + double(v.y) * v.y;
    double b = 2 * (px * v.x + py * v.y);
    double k = px * px + py * py - radius * radius;
    if (a == 0) return k < 0 ? Always : Never;
    double discriminant = b * b - 4 * a * k;
    if (discriminant <= 0) return Never;
    double root = std::sqrt(discriminant);
    return {(-b - root) / (2 * a), (-b + root) / (2 * a)};
}

/// When a point at p + v·t is strictly inside the box of `half` centred on 0 with corners rounded to
/// `radius` outwards: where a circle of that radius meets the box. The shape is convex, so the time inside
/// it is one interval, from the first of its parts entered to the last one left.
Interval PointInRoundedBox(Vec2 p, Vec2 v, Vec2 half, double radius) {
    Interval parts[] = {
        PointInBox(p, v, half.x + radius, half.y),      PointInBox(p, v, half.x, half.y + radius),
        PointInCircle(p, v, {half.x, half.y}, radius),  PointInCircle(p, v, {-half.x, half.y}, radius),
        PointInCircle(p, v, {half.x, -half.y}, radius), PointInCircle(p, v, {-half.x, -half.y}, radius),
    };
    Interval joined{Infinity, -Infinity};
    for (const Interval& part : parts) {
        if (part.Empty()) continue;
        joined.enter = std::min(joined.enter, part.enter);
        joined.exit = std::max(joined.exit, part.exit);
    }
    return joined.Empty() ? Never : joined;
}

}  // namespace

Interval Overlap(const ColliderShape& moving, const ColliderShape& still, Vec2 delta) {
    if (!moving.circle && !still.circle) {
        // Boxes: the moving centre within the sum of the half sizes of the still one's.
        Vec2 p = moving.center - still.center;
        return PointInBox(p, delta, double(moving.half.x) + still.half.x,
                          double(moving.half.y) + still.half.y);
    }
    if (moving.circle && still.circle)
        return PointInCircle(moving.center, delta, still.center, double(moving.radius) + still.radius);
    if (moving.circle)
        return PointInRoundedBox(moving.center - still.center, delta, still.half, moving.radius);
    // A box moving past a circle is the circle moving the other way past the box.
    return PointInRoundedBox(still.center - moving.center, delta * -1, moving.half, still.radius);
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    return Overlap(a, b, {}).At(0);
}

}  // namespace Quenvar::Sweep
