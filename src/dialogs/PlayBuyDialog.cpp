/*
 * Passes a purchase question on to its view, which holds the callbacks and runs the buttons.
 * IsShowing asks the view instead of keeping a flag here, because the view's buttons hide it
 * without going through this class's HideDialog.
 */
#include "dialogs/PlayBuyDialog.h"

namespace Quenvar::Music {

PlayBuyDialog::PlayBuyDialog() = default;
PlayBuyDialog::~PlayBuyDialog() = default;

void PlayBuyDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab);
}

void PlayBuyDialog::ShowPlayBuyDialog(std::string titleKey, std::string contentKey,
                                      std::vector<std::string> contentParams, bool bType,
                                      Data::SongUnlockType typeUnlock, Data::CostType costType,
                                      float costValue, Action yesCallback, Action noCallback) {
    // Comes before the test below, which would otherwise skip the first showing, when there is no
    // view yet.
    InitDialog();
    if (dialogUI)
        dialogUI->ShowPlayBuy(titleKey, contentKey, contentParams, bType, typeUnlock, costType, costValue,
                              std::move(yesCallback), std::move(noCallback));
}

void PlayBuyDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool PlayBuyDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
