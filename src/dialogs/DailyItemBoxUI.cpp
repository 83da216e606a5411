#include "dialogs/DailyItemBoxUI.h"

#include <fmt/format.h>

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/TextLocaliserUI.h"
#include "dialogs/IDailyDialogCallback.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

constexpr std::string_view IdleClip = "effect1";
constexpr std::string_view ClaimableClip = "effect2";
/// The day's label: white on the box to take, quiet on the others.
constexpr Color DayClaimable = Color::White();
constexpr Color DayQuiet{0.702f, 0.651f, 0.878f, 1};
/// The glow behind a reward takes the reward's colour: gold, or diamond cyan.
constexpr Color GoldGlow{1, 0.773f, 0.239f, 0.55f};
constexpr Color DiamondGlow{0.208f, 0.878f, 1, 0.5f};

}  // namespace

DailyItemBoxUI::DailyItemBoxUI(Ref<SceneObject> box, IDailyDialogCallback* callback)
    : boxUI(box), callback(callback) {
    if (!box) return;
    if (auto label = QGCommonFunc::GetComponentByName<Label>(box, "Day"))
        dayText = QGCommonFunc::AddSingleComponent<TextLocaliserUI>(label->ObjectRef());
    rewardIcon = QGCommonFunc::GetComponentByName<UiImage>(box, "RewardIcon");
    rewardValue = QGCommonFunc::GetComponentByName<Label>(box, "RewardValue");
    receivedObj = QGCommonFunc::GetGameObjectByName(box, "Recieved");
    canGetAnim = QGCommonFunc::GetGameObjectByName(box, "Anim");
    if (canGetAnim) lastDayAnim = canGetAnim->Get<ClipPlayer>();
    button = QGCommonFunc::AddSingleComponent<Button>(box);
    // The box's look comes from its marks alone: a day not yet due is not greyed as well.
    Selectable::Tints tints = button->GetTints();
    tints.disabled = tints.normal;
    button->SetTints(tints);
}

void DailyItemBoxUI::SetData(const Data::DailyRewardConfigData& row) {
    data = row;
    if (dayText) dayText->SetKey("daily_reward_day", {fmt::format("{}", row.id)});
    if (rewardIcon) rewardIcon->SetSprite(PubMethod::GetRewardIcon(row.rewardType));
    if (rewardValue) rewardValue->SetText(fmt::format("+{}", row.rewardValue));
    if (auto glow = QGCommonFunc::GetComponentByName<UiImage>(boxUI, "RewardGlow"))
        glow->SetColor(row.rewardType == Data::RewardType::RewardType_Gold ? GoldGlow : DiamondGlow);
    // The row is copied into the action: the box keeps offering what it shows.
    QGCommonFunc::AddButtonMsg(boxUI, true, [this, row] {
        if (callback) callback->OnGetDailyReward(row);
    });
}

void DailyItemBoxUI::RefreshStatus(DailyRewardStatus status) {
    bool claimable = status == DailyRewardStatus::CanGet;
    if (button) button->SetInteractable(claimable);
    if (receivedObj) receivedObj->SetActive(status == DailyRewardStatus::GotReward);
    if (dayText && dayText->TextField()) dayText->TextField()->SetColor(claimable ? DayClaimable : DayQuiet);
    if (!canGetAnim) return;
    bool lastDay = data && data->id == LastDay;
    if (!lastDay) {
        canGetAnim->SetActive(claimable);
        return;
    }
    canGetAnim->SetActive(true);
    std::string_view clip = claimable ? ClaimableClip : IdleClip;
    if (lastDayAnim && lastDayAnim->Find(clip)) lastDayAnim->Play(0, clip, true);
}

}  // namespace Quenvar::Music
