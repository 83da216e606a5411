#include "dialogs/ConfirmDialogUI.h"

namespace Quenvar::Music {

ConfirmDialogUI::ConfirmDialogUI(Ref<SceneObject> root) : DialogView(root) {
    textDiscription = FindText("Content");
    textTitle = FindText("TitleText");
    rightBtnText = TextIn(FindObject("YesButton"), "Text");
    leftBtnText = TextIn(FindObject("NoButton"), "Text");
    OnClick("YesButton", [this] {
        // Hide first: the yes-action may ask the next question in this same view.
        Show(false);
        if (auto action = yesCallback) action();
    });
    OnClick("NoButton", [this] {
        // The other way round: what the no-action opens here is hidden with this question.
        if (auto action = noCallback) action();
        Show(false);
    });
    OnClick("ButtonClose", [this] { Show(false); });
}

void ConfirmDialogUI::SetDiscription(const std::string& titleKey, const std::string& contentKey,
                                     const std::vector<std::string>& contentParams,
                                     const std::string& leftBtnKey, const std::string& rightBtnKey,
                                     Action yesAction, Action noAction) {
    yesCallback = std::move(yesAction);
    noCallback = std::move(noAction);
    if (textTitle) textTitle->SetKey(titleKey);
    if (textDiscription) textDiscription->SetKey(contentKey, contentParams);
    if (leftBtnText) leftBtnText->SetKey(leftBtnKey);
    if (rightBtnText) rightBtnText->SetKey(rightBtnKey);
    Show(true);
}

}  // namespace Quenvar::Music
