#pragma once

#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
}

namespace Quenvar::Music {

/// The retry offer's view: the seconds left ("AdsCoolDown"), the button that takes the offer
/// ("WatchBtn", with "TextTrue" or "TextFalse" on it and the "Icon") and the one that turns it down.
class RetryDialogUI : public DialogView {
public:
    /// Runs with whether the offer was taken and the action code: 1 taken, 2 turned down.
    using Choice = std::function<void(bool retry, int action)>;

    RetryDialogUI(Ref<SceneObject> root, Choice choice);

    /// Shows the view; "TextTrue" stands on the button for a level that may always be retried.
    void Show(bool levelRetryEveryTime, int secondsLeft);
    using DialogView::Show;
    void SetCoolDown(int secondsLeft);

private:
    Ref<Label> coolDownText;
    Ref<SceneObject> watchAdsBtn;
    Ref<SceneObject> retryTrueText;
    Ref<SceneObject> retryFalseText;
    Ref<SceneObject> adsIcon;
    Ref<SceneObject> closeBtn;
};

}  // namespace Quenvar::Music
