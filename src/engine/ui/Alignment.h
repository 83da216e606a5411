#pragma once

#include "engine/math/Vector.h"

namespace Quenvar {

/// Where something sits inside a larger box: text in its rectangle, children in a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The alignment as fractions: x from the left edge, y from the top edge (0, 0.5 or 1).
constexpr Vec2 AlignmentFraction(Alignment alignment) {
    int index = int(alignment);
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

}  // namespace Quenvar
