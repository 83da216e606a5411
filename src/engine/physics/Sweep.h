#pragma once

#include "engine/physics/ColliderShape.h"

/// When two shapes overlap as one moves in a straight line.
namespace Quenvar::Sweep {

/// The times t (as shares of the move) at which `moving`, displaced by t·delta, shares area with `still`:
/// the open interval (enter, exit), which may reach past 0 and 1 or be infinite. Empty when they never do.
struct Interval {
    double enter = 0;
    double exit = 0;
    bool Empty() const { return !(enter < exit); }
    /// Whether they overlap at time t.
    bool At(double t) const { return enter < t && t < exit; }
};

Interval Overlap(const ColliderShape& moving, const ColliderShape& still, Vec2 delta);

/// Whether they share area where they are now.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

}  // namespace Quenvar::Sweep
