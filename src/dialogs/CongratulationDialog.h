#pragma once

#include <string>
#include <vector>

#include "dialogs/CongratulationDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

/// The one-button notice for successes, rewards and errors; the callers choose its texts.
class CongratulationDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/CommonDialog/CongratulationPopup";

    CongratulationDialog();
    ~CongratulationDialog() override;

    /// Shows the notice; `callback` runs after OK hides it, and after a close by the manager (the back
    /// key) too when `hideToCallAction` is set.
    void ShowCongratulationDialog(std::string titleKey, std::string contentKey,
                                  std::vector<std::string> contentParams, Action callback, std::string txt,
                                  bool hideToCallAction);
    void HideDialog() override;
    bool IsShowing() const override;

    CongratulationDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<CongratulationDialogUI> dialogUI;
    Action closeCallback;
    bool hideToCallAction = false;
};

}  // namespace Quenvar::Music
