#pragma once

#include <optional>

#include "core/app/ESubSys.h"
#include "core/services/EventPara.h"

namespace Quenvar::Music {

/// A request to change screens, sent as a `ChangeSys` event. Screens that need more derive their own
/// requests from it.
class ChangeSysPara : public EventPara {
public:
    explicit ChangeSysPara(ESubSys subSys);
    ChangeSysPara(bool bForward, ESubSys subSys);
    ChangeSysPara(bool bForward, ESubSys subSys, int childSysType);
    ChangeSysPara(bool bForward, ESubSys subSys, int childSysType, int optionalParam);

    /// The screen to enter.
    ESubSys targetSys;
    /// The screen that was left for this one, written by the screen manager just before the entry;
    /// `COMMONSYS` when there was none.
    ESubSys lastSys = ESubSys::COMMONSYS;
    /// A choice inside the target, such as the menu's tab.
    int childSysType = 0;
    /// False asks to go back to an earlier screen of the history.
    bool forward = true;
    std::optional<int> optionalParam;
    /// Enters the target even when it is the current screen.
    bool forceChange = false;
};

}  // namespace Quenvar::Music
