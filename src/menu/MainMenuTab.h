#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The menu's tabs, as the tab bar, the pages and the requests back to the menu name them. The Video tab
/// is `YoutubeTab`.
enum class MainMenuTab : std::int32_t {
    HomeTab = 0,
    MusicTab = 1,
    StoreTab = 2,
    SettingTab = 3,
    YoutubeTab = 4,
    LibraryTab = 5,
};

}  // namespace Quenvar::Music
