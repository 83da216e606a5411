#include "core/app/PrepareSys.h"
#include "core/app/QGameCore.h"
#include "core/app/ScreenCalls.h"
#include "core/app/SubSysMgr.h"
#include "gameplay/GamePlayResultSys.h"
#include "gameplay/GamePlaySys.h"
#include "menu/CommonSys.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {

/// The boot, menu, play and result screens and the common bars join the manager here, in that order
/// (bars first, as they are entered at once), as each is built: each registration is one line and one
/// include of the screen's header.
void RegisterScreens(SubSysMgr& manager) {
    manager.SetCommonSys(std::make_unique<CommonSys>());
    manager.hooks.commonSysChange = [&manager](ESubSys target) {
        const auto& request = manager.SysPara();
        if (CommonSys* bars = CommonSys::Instance())
            bars->HandleCommonSysChange(request ? request->lastSys : ESubSys::NONESYS, target);
    };
    manager.AddSubSys(std::make_unique<PrepareSys>());
    manager.AddSubSys(std::make_unique<MainMenuSys>());
    MenuLinks::InstallPlayHooks();
    manager.AddSubSys(std::make_unique<GamePlaySys>());
    manager.AddSubSys(std::make_unique<GamePlayResultSys>());
}

void ScreenCalls::UpdateTimeValue(long long seconds, bool shown) {
    if (CommonSys* bars = CommonSys::Instance()) bars->UpdateTimeValue(int(seconds), shown);
}

void ScreenCalls::RefreshCommonData() {
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
}

void ScreenCalls::RefreshPlayerName(std::string_view playerName) {
    if (!QGameCore::Exists()) return;
    if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>()) menu->RefreshPlayerName(playerName);
}

void ScreenCalls::SetRateButtonStatus(bool rateFull) {
    if (!QGameCore::Exists()) return;
    if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>()) menu->SetRateButtonStatus(rateFull);
}

void ScreenCalls::RefreshMenuRedDots() {
    if (!QGameCore::Exists()) return;
    if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
        for (int type = 0; type < 3; ++type) menu->RefreshReddotStatus(type);
}

}  // namespace Quenvar::Music
