#pragma once

#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/LuckyDialogUI.h"

namespace Quenvar::Music {

class IGamePlaySysCallback;
class IHomeTabUICallback;

/// The lucky box: a box of gold or diamonds, offered after a run or on the menu, that the player takes or
/// turns down; the choice goes to the play screen when it opened the box, else to the Home tab. No
/// advertisement is shown in this game: taking the box gives its reward for free.
///
/// The back key drops it and runs the manager's cancel action for a second chance.
class LuckyDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/LuckyDialog/LuckyDialog";

    LuckyDialog();
    ~LuckyDialog() override;

    /// Shows the box of `value` (see `LuckyDialogUI::Show`); `reward` is not read.
    void ShowLuckyDialog(IGamePlaySysCallback* callback, IHomeTabUICallback* callbackHome, bool reward,
                         int value);
    /// Gives the box's reward when it is taken (`reward`), hides, then tells whoever opened it.
    void OnRetryLuckyBox(bool reward, int value);

    void HideDialog() override;
    bool IsShowing() const override;
    BackRule OnBack() const override { return BackRule::CancelRetry; }

    LuckyDialogUI* View() const { return dialogUI.get(); }

private:
    Owned<LuckyDialogUI> dialogUI;
    IGamePlaySysCallback* callback = nullptr;
    IHomeTabUICallback* callbackHome = nullptr;
};

}  // namespace Quenvar::Music
