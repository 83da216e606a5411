#include "core/app/ScreenCalls.h"
#include "core/app/SubSysMgr.h"
#include "gameplay/GamePlaySys.h"

namespace Quenvar::Music {

/// The boot, menu, play and result screens and the common bars join the manager here, in that order
/// (bars first, as they are entered at once), as each is built: each registration is one line and one
/// include of the screen's header.
void RegisterScreens(SubSysMgr& manager) {
    manager.AddSubSys(std::make_unique<GamePlaySys>());
}

// The screens that these calls reach are registered above as they are built; until then there is no one
// to tell.
void ScreenCalls::UpdateTimeValue(long long, bool) {}
void ScreenCalls::RefreshCommonData() {}
void ScreenCalls::RefreshMenuRedDots() {}

}  // namespace Quenvar::Music
