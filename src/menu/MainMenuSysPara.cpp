/*
 * Passes the menu's subsystem id, direction, tab and optional value to the base request, and keeps
 * the three flags itself.
 */
#include "menu/MainMenuSysPara.h"

namespace Quenvar::Music {

MainMenuSysPara::MainMenuSysPara(bool bForward, int selectedTab, int optionalParam, bool showLoading,
                                 bool firstEnter, bool showAds)
    : ChangeSysPara(bForward, ESubSys::MAINMENU_SYS, selectedTab, optionalParam),
      showLoading(showLoading),
      firstEnter(firstEnter),
      showAds(showAds) {}

}  // namespace Quenvar::Music
