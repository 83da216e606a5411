#pragma once

#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/LuckyDialogResultUI.h"

namespace Quenvar::Music {

/// The opened lucky box, shown for about four seconds; it has no buttons. However it goes (its own time
/// running out, the back key, a change of screen), its callback runs once.
class LuckyDialogResult : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/LuckyDialogResult/LuckyDialogResult";
    /// The ticks of its one-second timer before it goes: the fifth tick hides it.
    static constexpr int ShowTicks = 4;

    LuckyDialogResult();
    ~LuckyDialogResult() override;

    void ShowLuckyDialogResult(int value, Action callback);
    void HideDialog() override;
    bool IsShowing() const override;

    LuckyDialogResultUI* View() const { return dialogUI.get(); }

private:
    Owned<LuckyDialogResultUI> dialogUI;
    Action closeCallback;
    int timerID = -1;
    int timeDown = 0;
};

}  // namespace Quenvar::Music
