#pragma once

#include <string>
#include <vector>

#include "data/tables/CostType.h"
#include "data/tables/SongUnlockType.h"
#include "dialogs/DialogParts.h"
#include "dialogs/DialogView.h"

namespace Quenvar {
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

/// Asks to buy something before playing it: a title, a text, and the price on the buy button, or a
/// button to watch a video for what is unlocked that way.
class PlayBuyDialogUI : public DialogView {
public:
    explicit PlayBuyDialogUI(Ref<SceneObject> root);

    void ShowPlayBuy(const std::string& titleKey, const std::string& contentKey,
                     const std::vector<std::string>& contentParams, bool bType,
                     Data::SongUnlockType typeUnlock, Data::CostType costType, float costValue, Action yes,
                     Action no);

private:
    Ref<Label> costText;
    Ref<Label> moneyText;
    Ref<UiImage> imgGold;
    Ref<TextLocaliserUI> textDiscription;
    Ref<TextLocaliserUI> textTitle;
    Ref<SceneObject> buyPlayBtn;
    Ref<SceneObject> adsPlayBtn;
    Action yesCallback;
    /// Kept for the opener's sake; no button runs it.
    Action noCallback;
};

}  // namespace Quenvar::Music
