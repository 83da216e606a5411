/*
 * Shows a purchase question with one way to accept it, or none. ShowPlayBuy hides both accept
 * buttons, stores the callbacks and then brings back the button that suits the unlock and the
 * cost. Either accept button hides the view and runs the yes callback; the close button only hides
 * it.
 */
#include "dialogs/PlayBuyDialogUI.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

PlayBuyDialogUI::PlayBuyDialogUI(Ref<SceneObject> root) : DialogView(root, Fit::Screen) {
    costText = Find<Label>("GoldCost");
    moneyText = Find<Label>("MoneyCost");
    imgGold = Find<UiImage>("ImageCost");
    textDiscription = FindText("Content");
    textTitle = FindText("TitleText");
    buyPlayBtn = FindObject("PlayBuyButton");
    adsPlayBtn = FindObject("WatchAdsButton");
    OnClick("ButtonClose", [this] { Show(false); });
    auto accept = [this] {
        // Hidden before the callback runs, so a callback that opens this dialog again is not
        // undone. The copy keeps the running callback alive when such a showing replaces the
        // member.
        Show(false);
        if (auto action = yesCallback) action();
    };
    OnClick("PlayBuyButton", accept);
    OnClick("WatchAdsButton", accept);
}

void PlayBuyDialogUI::ShowPlayBuy(const std::string& titleKey, const std::string& contentKey,
                                  const std::vector<std::string>& contentParams, bool bType,
                                  Data::SongUnlockType typeUnlock, Data::CostType costType, float costValue,
                                  Action yes, Action no) {
    using Data::CostType;
    SetShown(adsPlayBtn, false);
    SetShown(buyPlayBtn, false);
    if (textTitle) textTitle->SetKey(titleKey);
    if (textDiscription) textDiscription->SetKey(contentKey, contentParams);
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    Show(true);
    // With `bType`, a video unlock shows the video button, and other unlocks except a purchase
    // leave only the close button. A purchase, or `bType` false, goes on to the price.
    if (bType && typeUnlock != Data::SongUnlockType::SongUnlockType_Purchase) {
        SetShown(adsPlayBtn, typeUnlock == Data::SongUnlockType::SongUnlockType_WatchAds);
        return;
    }
    // Any other cost type still gets the buy button, but without icon or amount.
    bool priced = costType == CostType::CostType_Gold || costType == CostType::CostType_Diamon;
    if (moneyText) SetShown(moneyText->ObjectRef(), false);
    if (imgGold) {
        SetShown(imgGold->ObjectRef(), priced);
        if (priced) imgGold->SetSprite(DialogParts::CostIcon(costType));
    }
    if (costText) {
        SetShown(costText->ObjectRef(), priced);
        if (priced) costText->SetText(fmt::format("{}", costValue));
    }
    SetShown(buyPlayBtn, true);
}

}  // namespace Quenvar::Music
