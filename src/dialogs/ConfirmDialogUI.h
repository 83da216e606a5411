#pragma once

#include <string>

#include <vector>

#include "dialogs/DialogView.h"

namespace Quenvar::Music {

/// The two-button question's view: a title, a text, "no" on the left and "yes" on the right.
class ConfirmDialogUI : public DialogView {
public:
    explicit ConfirmDialogUI(Ref<SceneObject> root);

    /// Shows the texts of the keys with the actions of the two buttons.
    void SetDiscription(const std::string& titleKey, const std::string& contentKey,
                        const std::vector<std::string>& contentParams, const std::string& leftBtnKey,
                        const std::string& rightBtnKey, Action yesAction, Action noAction);

private:
    Action yesCallback;
    Action noCallback;
    Ref<TextLocaliserUI> textDiscription;
    Ref<TextLocaliserUI> textTitle;
    Ref<TextLocaliserUI> leftBtnText;
    Ref<TextLocaliserUI> rightBtnText;
};

}  // namespace Quenvar::Music
