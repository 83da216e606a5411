#pragma once

#include "core/widgets/SafeAreaFitter.h"

namespace Quenvar::Music {

/// Stretches the store's panel over the safe area, 10 pixels short of its top: only below a notch.
class FixResolutionShop : public SafeAreaFitter {
public:
    static constexpr float TopGap = 10;
    void ApplySafeArea(Rect r) override;
};

}  // namespace Quenvar::Music
