#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The Setting tab's link buttons, and the pages they open.
enum class SettingTabUIEvent : std::int32_t {
    FAQ = 0,
    MoreGame = 1,
    About = 2,
    RateUs = 3,
    TermOfService = 4,
    Privacy = 5,
    TermYoutubeOfService = 6,
};

}  // namespace Quenvar::Music
