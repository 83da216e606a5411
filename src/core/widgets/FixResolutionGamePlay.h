#pragma once

#include "core/widgets/SafeAreaFitter.h"

namespace Quenvar::Music {

/// Lowers the play screen's panel by one and a half of its own heights below a notch.
class FixResolutionGamePlay : public SafeAreaFitter {
public:
    void ApplySafeArea(Rect r) override;
};

}  // namespace Quenvar::Music
