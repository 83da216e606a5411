/*
 * Finds a reward box's image and label once, on construction, and then fills, hides or destroys
 * the box on request. Each part may be absent, and the calls then skip it.
 */
#include "gameplay/RewardItemBoxUI.h"

#include <fmt/format.h>

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

RewardItemBoxUI::RewardItemBoxUI(Ref<SceneObject> box) : boxGO(box) {
    if (!boxGO) return;
    if (auto icon = QGCommonFunc::GetGameObjectByName(boxGO, "Icon")) rewardIcon = icon->Get<UiImage>();
    if (!rewardIcon) rewardIcon = boxGO->Get<UiImage>();
    rewardCount = QGCommonFunc::GetComponentByName<Label>(boxGO, "RewardCount");
}

void RewardItemBoxUI::Show(const Data::RewardData& data, bool showBonus) {
    if (!boxGO) return;
    boxGO->SetActive(true);
    if (rewardIcon) rewardIcon->SetSprite(PubMethod::GetRewardIcon(data.rewardType));
    // Without a label the box still appears with its icon.
    if (!rewardCount) return;
    rewardCount->SetText(showBonus ? fmt::format("{}(+{})", data.rewardCount, data.rewardCountBonus)
                                   : fmt::format("{}", data.rewardCount));
}

void RewardItemBoxUI::Hide() {
    if (boxGO) boxGO->SetActive(false);
}

void RewardItemBoxUI::Destroy() {
    if (boxGO) boxGO->Destroy();
    // Dropping the reference turns later Show, Hide and Destroy calls into no-ops.
    boxGO = {};
}

}  // namespace Quenvar::Music
