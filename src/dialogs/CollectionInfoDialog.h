#pragma once

#include "dialogs/CollectionInfoDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

/// Shows an explanatory panel that a tab holds, named by the "panelName" parameter ("CollectionInfoPannel"
/// on the Library tab, "YoutubeInfoPannel" on the Video tab), and hides it on a tap.
class CollectionInfoDialog : public DialogBase {
public:
    CollectionInfoDialog();
    ~CollectionInfoDialog() override;

    /// Nothing shows when the parameter names no panel under the interface root.
    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;

    CollectionInfoDialogUI* View() const { return dialogUI.get(); }

private:
    Owned<CollectionInfoDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
