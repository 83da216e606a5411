/*
 * Offers a revive through three buttons and a countdown, and sends the outcome to the play screen
 * through OnRetryRevive. The answer carries the action code and a life count, which is 0 except
 * for the condition button. Hiding also stops the count.
 */
#include "dialogs/ReviveDialog.h"

#include "core/services/Constant.h"
#include "data/StaticData.h"
#include "gameplay/IGamePlaySysCallback.h"

namespace Quenvar::Music {

ReviveDialog::ReviveDialog() = default;
ReviveDialog::~ReviveDialog() = default;

int ReviveDialog::LifePlay() {
    const auto& player = Data::StaticData::Current().userData;
    // Without user data the count is 0, for which SetCondition hides the condition button.
    return player ? player->lifePlay : 0;
}

void ReviveDialog::ShowReviveDialog(IGamePlaySysCallback* playCallback, int addNote, bool, int iStar,
                                    int iNodeCount, bool isCrown) {
    callback = playCallback;
    tempAddNote = addNote;
    // The condition button reads LifePlay when it is pressed, not when the view is built, so a
    // reused view does not send an old count.
    DialogView::Build(
        dialogUI, Prefab,
        // Watching stands for the advertisement that is not shown: it revives at no cost.
        [this] { OnRetryRevive(true, true, 1, 0); }, [this] { OnRetryRevive(false, false, 2, 0); },
        [this] { OnRetryRevive(true, true, 1, LifePlay()); });
    if (dialogUI) {
        dialogUI->Show(Constant::TIME_TO_REVIVE);
        dialogUI->SetCondition(LifePlay());
        dialogUI->SetData(iStar, iNodeCount, isCrown);
    }
    countdown.Start(
        Constant::TIME_TO_REVIVE,
        [this](int secondsLeft) {
            if (dialogUI) dialogUI->SetCoolDown(secondsLeft);
        },
        [this] { OnRetryRevive(false, false, 3, 0); });
}

void ReviveDialog::OnRetryRevive(bool retry, bool retryAds, int action, int iLife) {
    // Hidden first: the answer may offer the revive again in this same view.
    HideDialog();
    if (callback) callback->OnRetryRevive(retry, retryAds, action, tempAddNote, iLife);
}

void ReviveDialog::HideDialog() {
    DialogBase::HideDialog();
    // Without this, a time-out with action 3 could follow an answer already given.
    countdown.Stop();
    if (dialogUI) dialogUI->Show(false);
}

bool ReviveDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
