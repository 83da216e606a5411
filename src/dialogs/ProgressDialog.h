#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/DialogBase.h"
#include "dialogs/ProgressDialogUI.h"

namespace Quenvar::Music {

/// Shows that a level is being made, in one of two looks: the video variant (kind 0) and the device-song
/// one (any other kind). Each look's view is built once and kept; its wrapper is made anew on each showing.
/// The back key runs the manager's cancel action, which the opener gives.
class ProgressDialog : public DialogBase {
public:
    static constexpr std::string_view YoutubePrefab = "Prefabs/Dialogs/ProgressDialog/ProgressDialog";
    static constexpr std::string_view CollectionPrefab =
        "Prefabs/Dialogs/ProgressDialog/ProgressDialogCollection";

    ProgressDialog();
    ~ProgressDialog() override;

    /// Shows the waiting tip of the kind's view, then runs `processCallback`, which starts the work.
    void ShowProgressDialog(Action processCallback, Action cancelCallback, int dialogType);
    void UpdateProgress(float p);
    void SetContentTip(int type, const std::string& titleKey, const std::string& contentKey, Action callback,
                       const std::vector<std::string>& param);
    void HideDialog() override;
    bool IsShowing() const override;
    BackRule OnBack() const override { return BackRule::CancelProcess; }

    ProgressDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog(int dialogType);

    Owned<ProgressDialogUI> dialogUI;
    Ref<SceneObject> _dialogYoutube;
    Ref<SceneObject> _dialogCollection;
};

}  // namespace Quenvar::Music
