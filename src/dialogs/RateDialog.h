#pragma once

#include "dialogs/DialogBase.h"
#include "dialogs/IRateDialogCallback.h"
#include "dialogs/RateDialogUI.h"

namespace Quenvar::Music {

/// Asks for one to five stars. Five stars are kept as the player's rating, open the game's store page to
/// rate it there, and end the prompts that follow purchases and rewards; fewer only open the reasons,
/// and nothing is kept.
class RateDialog : public DialogBase, public IRateDialogCallback {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/RateDialog/RateDialog";

    RateDialog();
    ~RateDialog() override;

    /// Reads "fromwhere", where it was opened from.
    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;

    void OnButtonClick(int value, const std::vector<std::string>& reasons) override;

    RateDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog(int fromWhere);

    Owned<RateDialogUI> dialogUI;
    int fromWhere = 0;
};

}  // namespace Quenvar::Music
