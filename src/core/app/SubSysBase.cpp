/*
 * Supplies the defaults a screen inherits: entry, exit, updates and pause do nothing, and
 * preparation succeeds at once. A screen overrides just what it needs.
 */
#include "core/app/SubSysBase.h"

namespace Quenvar::Music {

std::string_view ToString(ESubSys subSys) {
    switch (subSys) {
        case ESubSys::COMMONSYS: return "COMMONSYS";
        case ESubSys::PREPARE_SYS: return "PREPARE_SYS";
        case ESubSys::MAINMENU_SYS: return "MAINMENU_SYS";
        case ESubSys::GAMEPLAY_SYS: return "GAMEPLAY_SYS";
        case ESubSys::GAMEPLAYRESULT_SYS: return "GAMEPLAYRESULT_SYS";
        case ESubSys::SPALSH_SYS: return "SPALSH_SYS";
        case ESubSys::NONESYS: return "NONESYS";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "NONESYS";
}

SubSysBase::SubSysBase(ESubSys subSysType) : subSysType(subSysType) {}

SubSysBase::~SubSysBase() = default;

// The callback is stored first because FinishPrepare takes it from the member. An override that
// prepares over several frames can keep it the same way and call FinishPrepare later.
void SubSysBase::PrepareSys(FinishCall call) {
    finishCall = std::move(call);
    FinishPrepare(true);
}

void SubSysBase::EnterSys(std::shared_ptr<ChangeSysPara>) {}
void SubSysBase::UpdateSys(double) {}
void SubSysBase::FixedUpdateSys(double) {}
void SubSysBase::LateUpdateSys(double) {}
void SubSysBase::ExitSys() {}
void SubSysBase::onApplicationPause(bool) {}

void SubSysBase::FinishPrepare(bool success) {
    // Cleared before the call, which may start the next preparation.
    if (FinishCall call = std::exchange(finishCall, nullptr)) call(success);
}

}  // namespace Quenvar::Music
