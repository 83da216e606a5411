#pragma once

#include <string>
#include <vector>

#include "dialogs/ConfirmDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

/// Asks a question with two answers: quitting, buying, buying gold when it runs short.
class ConfirmDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/CommonDialog/ConfirmDialog";

    ConfirmDialog();
    ~ConfirmDialog() override;

    /// Shows the question; a new one replaces the texts and actions of the last, shown or not.
    /// `hideToCancel` makes a close by the manager (the back key) count as "no".
    void ShowConfirmDialog(std::string titleKey, std::string contentKey,
                           std::vector<std::string> contentParams, std::string leftBtnKey,
                           std::string rightBtnKey, Action yesAction, Action noAction, bool hideToCancel);
    void HideDialog() override;
    bool IsShowing() const override;

    ConfirmDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<ConfirmDialogUI> dialogUI;
    Action cancelCallback;
    bool hideToCancel = false;
};

}  // namespace Quenvar::Music
