#pragma once

#include <string_view>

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
    /// Whether the boot stopped on a design table that the game cannot do without.
    bool IsStopped() const { return stopped; }

    /// The overlay's tip when a table that the game needs did not load; its parameter names the table.
    static constexpr std::string_view MissingTableTip = "error_table_missing";
    /// The notices of a save that could not be read: kept aside, or left in place and saved over by nothing.
    static constexpr std::string_view DamagedNotice = "save_damaged";
    static constexpr std::string_view DamagedHeldNotice = "save_damaged_held";

private:
    void LoadRecords();

    bool loadingState = false;
    bool stopped = false;
};

}  // namespace Quenvar::Music
