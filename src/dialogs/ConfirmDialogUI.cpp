#include "dialogs/ConfirmDialogUI.h"

#include "engine/ui/Label.h"

namespace Quenvar::Music {

ConfirmDialogUI::ConfirmDialogUI(Ref<SceneObject> root) : DialogView(root) {
    textDiscription = Find<Label>("Content");
    textTitle = Find<Label>("TitleText");
    rightBtnText = FindIn<Label>(FindObject("YesButton"), "Text");
    leftBtnText = FindIn<Label>(FindObject("NoButton"), "Text");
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
                                     const DialogParts::TextParams& contentParams,
                                     const std::string& leftBtnKey, const std::string& rightBtnKey,
                                     Action yesAction, Action noAction) {
    yesCallback = std::move(yesAction);
    noCallback = std::move(noAction);
    DialogParts::SetKey(textTitle, titleKey);
    DialogParts::SetKey(textDiscription, contentKey, contentParams);
    DialogParts::SetKey(leftBtnText, leftBtnKey);
    DialogParts::SetKey(rightBtnText, rightBtnKey);
    Show(true);
}

}  // namespace Quenvar::Music
