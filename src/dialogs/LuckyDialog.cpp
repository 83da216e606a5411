/*
 * Opens the lucky box's view and settles the player's answer. The view reports through the lambda
 * handed to Build, which leads to OnRetryLuckyBox: that pays, hides, then tells one of the two
 * openers. Both opener pointers are borrowed and are overwritten at each showing.
 */
#include "dialogs/LuckyDialog.h"

#include "core/app/PubMethodNavigation.h"
#include "dialogs/DialogCore.h"
#include "gameplay/IGamePlaySysCallback.h"
#include "menu/IHomeTabUICallback.h"

namespace Quenvar::Music {

LuckyDialog::LuckyDialog() = default;
LuckyDialog::~LuckyDialog() = default;

void LuckyDialog::ShowLuckyDialog(IGamePlaySysCallback* playCallback, IHomeTabUICallback* homeCallback, bool,
                                  int value) {
    callback = playCallback;
    callbackHome = homeCallback;
    DialogView::Build(dialogUI, Prefab, [this](bool reward, int amount) { OnRetryLuckyBox(reward, amount); });
    if (dialogUI) dialogUI->Show(value);
}

void LuckyDialog::OnRetryLuckyBox(bool reward, int value) {
    // Pays only while the view is showing, so a report that comes after the box is hidden adds
    // nothing. The kind comes from the view, the amount from the report.
    if (reward && value > 0 && dialogUI && dialogUI->IsShowing()) {
        Data::RewardType kind = dialogUI->Kind();
        DialogCore::PlaySound("Sounds/claim");
        PubMethod::AddPlayerReward({Data::RewardData(kind, value)}, 0);
    }
    // Hidden first: the answer may offer a box again in this same view.
    HideDialog();
    if (callback)
        callback->OnRetryLuckyBox(reward, value);
    else if (callbackHome)
        callbackHome->OnRetryLuckyBox(reward, value);
}

void LuckyDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool LuckyDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
