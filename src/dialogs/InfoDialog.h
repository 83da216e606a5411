#pragma once

#include "dialogs/DialogBase.h"
#include "dialogs/InfoDialogUI.h"

namespace Quenvar::Music {

class ISettingTabUICallback;

/// The profile panel: who the player is, how far they have come, and renaming.
class InfoDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/SettingSys/InfoPannel";

    InfoDialog();
    ~InfoDialog() override;

    /// Shows the panel; the Setting tab's callback is not needed here.
    void ShowInfoDialog(ISettingTabUICallback* callback);
    void HideDialog() override;
    bool IsShowing() const override;

    InfoDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<InfoDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
