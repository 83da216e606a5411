#pragma once

#include <cstdint>
#include <string_view>

namespace Quenvar::Music {

/// What a player who gave fewer than five stars may tick as the reason.
enum class RateReason : std::int32_t {
    BadGameplay = 0,
    BadGraphic = 1,
    BadControl = 2,
};

/// The member's name, as the reasons are reported.
constexpr std::string_view ToString(RateReason reason) {
    switch (reason) {
        case RateReason::BadGameplay: return "BadGameplay";
        case RateReason::BadGraphic: return "BadGraphic";
        case RateReason::BadControl: return "BadControl";
    }
    return "";
}

}  // namespace Quenvar::Music
