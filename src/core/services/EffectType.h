#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The full-screen reward effects.
enum class EffectType : std::int32_t {
    CollectGold = 0,
    CollectDiamond = 1,
    CollectLife = 2,
    SpinReward = 5,
    /// Shown by the play screen itself; the effects manager has no entry for it.
    EndlessMode = 6,
};

}  // namespace Quenvar::Music
