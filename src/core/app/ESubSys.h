#pragma once

#include <string_view>

namespace Quenvar::Music {

/// Identifies a screen.
enum class ESubSys {
    COMMONSYS = 0,
    PREPARE_SYS = 1,
    MAINMENU_SYS = 2,
    GAMEPLAY_SYS = 4,
    GAMEPLAYRESULT_SYS = 5,
    SPALSH_SYS = 11,
    NONESYS = 255,
};

/// The member's name, as in "MAINMENU_SYS".
std::string_view ToString(ESubSys subSys);

}  // namespace Quenvar::Music
