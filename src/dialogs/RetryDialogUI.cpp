/*
 * Binds the widgets of the retry offer and turns its two buttons into calls of the choice, with
 * codes 1 and 2. Running out of time is not handled here: the owner only feeds the seconds in
 * through SetCoolDown.
 */
#include "dialogs/RetryDialogUI.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"

namespace Quenvar::Music {

RetryDialogUI::RetryDialogUI(Ref<SceneObject> root, Choice choice) : DialogView(root, Fit::None) {
    coolDownText = Find<Label>("AdsCoolDown");
    watchAdsBtn = FindObject("WatchBtn");
    // Both texts and the icon are looked up inside the button, so they cannot be found without it.
    if (watchAdsBtn) {
        retryTrueText = QGCommonFunc::GetGameObjectByName(watchAdsBtn, "TextTrue");
        retryFalseText = QGCommonFunc::GetGameObjectByName(watchAdsBtn, "TextFalse");
        adsIcon = QGCommonFunc::GetGameObjectByName(watchAdsBtn, "Icon");
    }
    closeBtn = FindObject("CloseBtn");
    OnClick("WatchBtn", [choice] {
        if (choice) choice(true, 1);
    });
    OnClick("CloseBtn", [choice] {
        if (choice) choice(false, 2);
    });
}

void RetryDialogUI::Show(bool levelRetryEveryTime, int secondsLeft) {
    SetCoolDown(secondsLeft);
    SetShown(adsIcon, true);
    SetShown(retryTrueText, levelRetryEveryTime);
    SetShown(retryFalseText, !levelRetryEveryTime);
    // Takes the bool overload inherited from DialogView; coming last, it opens a view that is
    // already filled in.
    Show(true);
}

void RetryDialogUI::SetCoolDown(int secondsLeft) {
    if (coolDownText) coolDownText->SetText(fmt::format("{}", secondsLeft));
}

}  // namespace Quenvar::Music
