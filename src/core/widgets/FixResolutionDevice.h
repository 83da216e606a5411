#pragma once

#include "core/widgets/SafeAreaFitter.h"

namespace Quenvar::Music {

/// Lowers its panel below a notch: only on a screen whose safe area is shorter than the screen.
class FixResolutionDevice : public SafeAreaFitter {
public:
    /// Just over 102, as the panel has always been lowered by.
    static constexpr float NotchDrop = 102.00001f;
    void ApplySafeArea(Rect r) override;
};

}  // namespace Quenvar::Music
