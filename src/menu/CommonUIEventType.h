#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// What a button of the common bars asks for.
enum class CommonUIEventType : std::int32_t {
    AddGold = 0,
    AddDiamon = 1,
    AddLife = 2,
    OnMusicBtn = 3,
    OnHomeBtn = 4,
    OnStoreBtn = 5,
    OnSettingBtn = 6,
    OnLibraryBtn = 7,
    OnYoutubeBtn = 9,
};

}  // namespace Quenvar::Music
