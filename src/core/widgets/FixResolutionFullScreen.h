#pragma once

#include "core/widgets/SafeAreaFitter.h"

namespace Quenvar::Music {

/// Stretches its panel over exactly the safe area.
class FixResolutionFullScreen : public SafeAreaFitter {
public:
    void ApplySafeArea(Rect r) override;
};

}  // namespace Quenvar::Music
