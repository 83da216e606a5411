/*
 * Works out what the offer of lives costs, applies the purchase to the player's data and drives
 * the view that shows it. Showing builds the view from the prefab and hands it both actions; the
 * purchase is a separate static call that needs no open dialog.
 */
#include "dialogs/BuyLifeDialog.h"

#include "core/app/ScreenCalls.h"
#include "core/services/Constant.h"
#include "data/Balances.h"
#include "data/StaticData.h"

namespace Quenvar::Music {

BuyLifeDialog::BuyLifeDialog() = default;
BuyLifeDialog::~BuyLifeDialog() = default;

int BuyLifeDialog::Price() {
    return Constant::COST_REPLAY_BUY_LIFE * Constant::BUY_LIFE_COUNT_PER_REPLAY;
}

int BuyLifeDialog::Lives() {
    return Constant::BUY_LIFE_COUNT_PER_REPLAY;
}

bool BuyLifeDialog::PurchaseLives() {
    auto& data = Data::StaticData::Current();
    // With a price of 30, a player with 29 gold is refused and one with 30 ends with 0.
    if (!data.userData || data.userData->gold < Price()) return false;
    // Through the key writer, so that the life clock stops once the lives are full.
    bool applied =
        Data::StaticData::UpdateUserData({{"gold", Data::Balances::Changed(data.userData->gold, -Price())},
                                          {"life", Data::Balances::Changed(data.userData->life, Lives())}});
    ScreenCalls::RefreshCommonData();
    return applied;
}

void BuyLifeDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab);
}

void BuyLifeDialog::ShowBuyLifeDialog(Action yesCallback, Action noCallback) {
    InitDialog();
    if (dialogUI) dialogUI->Show(std::move(yesCallback), std::move(noCallback));
}

void BuyLifeDialog::HideDialog() {
    DialogBase::HideDialog();
    // Neither action runs on this path, so the opener gets no answer from it.
    if (dialogUI) dialogUI->Show(false);
}

bool BuyLifeDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
