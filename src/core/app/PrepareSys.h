#pragma once

#include "core/app/SubSysBase.h"

namespace Quenvar::Music {

/// The first screen: it keeps the loading overlay up while the asset check and the design tables are
/// outstanding, then loads the three save records, keys the settings to the player and asks for the menu.
class PrepareSys : public SubSysBase {
public:
    PrepareSys();

    void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) override;
    void UpdateSys(double time) override;

    bool IsLoading() const { return loadingState; }

private:
    void LoadRecords();

    bool loadingState = false;
};

}  // namespace Quenvar::Music
