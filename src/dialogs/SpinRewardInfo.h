#pragma once

#include "engine/math/Color.h"

namespace Quenvar::Music {

/// How the wheel shows a reward of one kind in its slot: the icon at its size divided by `iconScale`,
/// and the amount in `textColor` where the slot is light (on the dark slots it is white).
struct SpinRewardInfo {
    float iconScale = 1;
    Color textColor = Color::White();
};

}  // namespace Quenvar::Music
