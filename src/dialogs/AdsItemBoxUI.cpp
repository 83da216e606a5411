/*
 * Fills one reward box from a table row. The constructor looks the parts up once by name, and
 * SetData writes to those it found, so a box lacking a part still shows the rest.
 */
#include "dialogs/AdsItemBoxUI.h"

#include <fmt/format.h>

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/TextLocaliserUI.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

AdsItemBoxUI::AdsItemBoxUI(Ref<SceneObject> box) : boxObj(box) {
    // A null box leaves each reference empty, which turns SetData into a no-op.
    if (!box) return;
    rewardIcon = QGCommonFunc::GetComponentByName<UiImage>(box, "RewardIcon");
    rewardValue = QGCommonFunc::GetComponentByName<Label>(box, "RewardValue");
    if (auto label = QGCommonFunc::GetComponentByName<Label>(box, "TimeText"))
        timeText = QGCommonFunc::AddSingleComponent<TextLocaliserUI>(label->ObjectRef());
    receivedObj = QGCommonFunc::GetGameObjectByName(box, "Received");
}

void AdsItemBoxUI::SetData(const Data::AdsRewardConfigData& row, bool received) {
    if (rewardIcon) rewardIcon->SetSprite(PubMethod::GetRewardIcon(row.rewardType));
    if (rewardValue) rewardValue->SetText(fmt::format("{}", row.rewardValue));
    // The row's id is the step number, passed as the caption's argument.
    if (timeText) timeText->SetKey("ads_watch_video", {fmt::format("{}", row.id)});
    if (receivedObj) receivedObj->SetActive(received);
}

}  // namespace Quenvar::Music
