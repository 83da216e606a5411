/*
 * Finds the offer's labels and binds its buttons once, then takes a new pair of actions and
 * rewrites the price and count on each showing.
 */
#include "dialogs/BuyLifeDialogUI.h"

#include <fmt/format.h>

#include "core/services/Constant.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music {

BuyLifeDialogUI::BuyLifeDialogUI(Ref<SceneObject> root) : DialogView(root, Fit::Screen) {
    costText = Find<Label>("GoldCost");
    countText = Find<Label>("LifeCount");
    OnClick("ButtonClose", [this] { Show(false); });
    OnClick("StoreButton", [this] {
        // Run from a copy, since the action may show this offer again and so replace the stored
        // one.
        if (auto action = noCallback) action();
    });
    OnClick("BuyLifeButton", [this] {
        if (auto action = yesCallback) action();
    });
}

void BuyLifeDialogUI::Show(Action yes, Action no) {
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    Show(true);
    // The price is for the whole pack: at 10 gold a life and 3 lives the labels read "30" and
    // "/3".
    if (costText)
        costText->SetText(
            fmt::format("{}", Constant::COST_REPLAY_BUY_LIFE * Constant::BUY_LIFE_COUNT_PER_REPLAY));
    if (countText) countText->SetText(fmt::format("/{}", Constant::BUY_LIFE_COUNT_PER_REPLAY));
}

}  // namespace Quenvar::Music
