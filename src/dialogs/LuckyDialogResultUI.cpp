/*
 * Fills the opened box's view from the amount alone: the amount decides the kind, and the kind
 * decides the clip and the icon.
 */
#include "dialogs/LuckyDialogResultUI.h"

#include <fmt/format.h>

#include "core/services/Constant.h"
#include "core/services/PubMethodTemplates.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

LuckyDialogResultUI::LuckyDialogResultUI(Ref<SceneObject> root) : DialogView(root) {
    anim = Find<ClipPlayer>("Anim");
    iconReward = Find<UiImage>("IconReward");
    textReward = Find<Label>("TextReward");
}

void LuckyDialogResultUI::Show(int value) {
    // The bool argument picks the base view's Show, so this is no recursion.
    Show(true);
    Data::RewardType kind;
    std::string_view clip;
    if (value == Constant::RANDOM_LUCKYGOLD) {
        kind = Data::RewardType::RewardType_Gold;
        clip = GoldClip;
    } else if (value == Constant::RANDOM_LUCKYGCOIN) {
        kind = Data::RewardType::RewardType_Diamon;
        clip = GemClip;
    } else {
        // The view is already up here, but `kind` and `clip` are still unset, so nothing below may
        // run.
        return;
    }
    if (textReward) textReward->SetText(fmt::format("+ {}", value));
    if (anim && anim->Find(clip)) anim->Play(0, clip, true);
    if (iconReward) iconReward->SetSprite(PubMethod::GetRewardIcon(kind));
}

}  // namespace Quenvar::Music
