#pragma once

#include <string>

#include <vector>

#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
}

namespace Quenvar::Music {

/// The one-button notice's view: a title, a text and an OK button whose caption is given as it stands.
class CongratulationDialogUI : public DialogView {
public:
    explicit CongratulationDialogUI(Ref<SceneObject> root);

    /// Shows the texts of the keys; `txt` is the OK button's caption. The close button shows only for a
    /// caption that offers to play, where closing is a second way out.
    void SetDiscription(const std::string& titleKey, const std::string& contentKey,
                        const std::vector<std::string>& contentParams, Action callback,
                        const std::string& txt);

private:
    Action callback;
    Ref<TextLocaliserUI> titleText;
    Ref<TextLocaliserUI> contentText;
    Ref<Label> txtConfirm;
    Ref<SceneObject> closeButton;
};

}  // namespace Quenvar::Music
