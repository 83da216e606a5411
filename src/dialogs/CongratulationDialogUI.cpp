#include "dialogs/CongratulationDialogUI.h"

#include "engine/ui/Label.h"

namespace Quenvar::Music {

/// The one-button notice, used for rewards and errors alike.
CongratulationDialogUI::CongratulationDialogUI(Ref<SceneObject> root) : DialogView(root) {
    titleText = FindText("TitleText");
    contentText = FindText("Discription");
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
                                            const std::vector<std::string>& contentParams, Action action,
                                            const std::string& txt) {
    callback = std::move(action);
    if (titleText) titleText->SetKey(titleKey);
    if (contentText) contentText->SetKey(contentKey, contentParams);
    if (txtConfirm) txtConfirm->SetText(txt);
    Show(true);
    SetShown(closeButton, txt.find("Play") != std::string::npos);
}

}  // namespace Quenvar::Music
