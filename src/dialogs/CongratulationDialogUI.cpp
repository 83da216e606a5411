#include "dialogs/CongratulationDialogUI.h"

#include "engine/ui/Label.h"

namespace Quenvar::Music {

/// The one-button notice, used for rewards and errors alike.
CongratulationDialogUI::CongratulationDialogUI(Ref<SceneObject> root) : DialogView(root) {
    titleText = Find<Label>("TitleText");
    contentText = Find<Label>("Discription");
    txtConfirm = FindIn<Label>(FindObject("OKButton"), "Text");
    closeButton = FindObject("ButtonClose");
    OnClick("OKButton", [this] {
        // Hide first: the action may open the next notice in this same view.
        Show(false);
        if (auto action = callback) action();
    });
    OnClick("ButtonClose", [this] { Show(false); });
}

void CongratulationDialogUI::SetDiscription(const std::string& titleKey, const std::string& contentKey,
                                            const DialogParts::TextParams& contentParams, Action action,
                                            const std::string& txt) {
    callback = std::move(action);
    DialogParts::SetKey(titleText, titleKey);
    DialogParts::SetKey(contentText, contentKey, contentParams);
    if (txtConfirm) txtConfirm->SetText(txt);
    Show(true);
    SetShown(closeButton, txt.find("Play") != std::string::npos);
}

}  // namespace Quenvar::Music
