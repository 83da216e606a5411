/*
 * Builds a screen-change request from what the caller knows; a field that a constructor leaves out
 * keeps its default from the header, so the one-argument form asks to go forward.
 */
#include "core/app/ChangeSysPara.h"

namespace Quenvar::Music {

ChangeSysPara::ChangeSysPara(ESubSys subSys) : targetSys(subSys) {}

ChangeSysPara::ChangeSysPara(bool bForward, ESubSys subSys) : targetSys(subSys), forward(bForward) {}

ChangeSysPara::ChangeSysPara(bool bForward, ESubSys subSys, int childSysType)
    : targetSys(subSys), childSysType(childSysType), forward(bForward) {}

ChangeSysPara::ChangeSysPara(bool bForward, ESubSys subSys, int childSysType, int optionalParam)
    : targetSys(subSys), childSysType(childSysType), forward(bForward), optionalParam(optionalParam) {}

}  // namespace Quenvar::Music
