/*
 * Shows a lucky box and reports the player's answer to it. Show writes the amount into two labels,
 * and Value reads it back from the plain one when a button is pressed, so that label is the
 * amount's only store; the kind is kept in a field.
 */
#include "dialogs/LuckyDialogUI.h"

#include <fmt/format.h>

#include <charconv>

#include "core/services/Constant.h"
#include "core/services/PubMethodTemplates.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

LuckyDialogUI::LuckyDialogUI(Ref<SceneObject> root, Choice choice)
    : DialogView(root), choice(std::move(choice)) {
    wheelAnim = FindObject("WheelAnim");
    iconReward = Find<UiImage>("IconReward");
    textReward = Find<Label>("TextReward");
    textValueReward = Find<Label>("TextValueReward");
    watchAdsButton = FindObject("WatchAdsButton");
    closeButton = FindObject("CloseButton");
    OnClick("WatchAdsButton", [this] {
        // Runs a copy, which stays alive even if the answer replaces the member. `this->` is
        // needed because the constructor's parameter, already moved from, has the same name.
        if (auto report = this->choice) report(true, Value());
    });
    OnClick("CloseButton", [this] {
        if (auto report = this->choice) report(false, Value());
    });
}

void LuckyDialogUI::Show(int value) {
    Show(true);
    Data::RewardType shown;
    if (value == Constant::RANDOM_LUCKYGOLD)
        shown = Data::RewardType::RewardType_Gold;
    else if (value == Constant::RANDOM_LUCKYGCOIN)
        shown = Data::RewardType::RewardType_Diamon;
    else
        return;
    kind = shown;
    if (iconReward) iconReward->SetSprite(PubMethod::GetRewardIcon(kind));
    if (textReward) textReward->SetText(fmt::format("+ {}", value));
    if (textValueReward) textValueReward->SetText(fmt::format("{}", value));
}

int LuckyDialogUI::Value() const {
    if (!textValueReward) return 0;
    const std::string& text = textValueReward->Text();
    int value = 0;
    // Leaves 0 when the text does not start with a number: "50" gives 50, while the other label's
    // "+ 50" would give 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace Quenvar::Music
