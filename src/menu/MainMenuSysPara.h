#pragma once

#include "core/app/ChangeSysPara.h"

namespace Quenvar::Music {

/// A request for the menu: the tab to open (`childSysType`) and how to come in.
class MainMenuSysPara : public ChangeSysPara {
public:
    /// `optionalParam` carries the sub-tab of the tab left; the menu itself does not read it.
    MainMenuSysPara(bool bForward, int selectedTab, int optionalParam, bool showLoading, bool firstEnter,
                    bool showAds);

    /// The entry covers the screen with the loading overlay (rather than a plain background) while it
    /// builds, and takes the same one down a second later.
    bool showLoading = false;
    /// The boot screen's first request.
    bool firstEnter = false;
    bool showAds = false;
};

}  // namespace Quenvar::Music
