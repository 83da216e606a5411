#pragma once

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

}  // namespace Quenvar::Music
