/*
 * Runs the reward ladder. Showing builds the view and draws it from the player's watch count; the
 * view's button calls back into OnWatchAds, which raises that count, grants the reward and has the
 * view redrawn.
 */
#include "dialogs/AdsDialog.h"

#include "core/app/PubMethodNavigation.h"
#include "core/services/PubMethodFormat.h"
#include "data/StaticData.h"
#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/DialogCore.h"
#include "dialogs/RewardFlight.h"

namespace Quenvar::Music {

AdsDialog::AdsDialog() = default;
AdsDialog::~AdsDialog() = default;

void AdsDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab, [this](std::string name) { OnWatchAds(name); });
}

void AdsDialog::ShowDialog(const DialogParam&) {
    InitDialog();
    SetUpReward();
}

void AdsDialog::SetUpReward() {
    if (dialogUI) dialogUI->SetUpReward();
}

void AdsDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool AdsDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

void AdsDialog::OnWatchAds(const std::string&) {
    auto& player = Data::StaticData::Current().userData;
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::AdsRewardConfigDataMap>();
    if (!player || !table || !IsShowing()) return;
    int step = player->watchAdsData.watchCount + 1;
    // A count of 2 makes the step 3 and fetches row 3. A count of 7 makes it 8, past the ladder,
    // so no row is read and nothing is granted.
    const Data::AdsRewardConfigData* row =
        step <= AdsDialogUI::StepCount ? table->GetDataByID(step) : nullptr;
    if (!row) return;
    DialogCore::PlaySound("Sounds/claim");
    player->watchAdsData.watchCount = step;
    player->watchAdsData.lastWatchTime = PubMethod::NowMilliseconds();
    PubMethod::AddPlayerReward({Data::RewardData(row->rewardType, row->rewardValue)}, 0);
    // Redrawn after the count has moved, so the box just taken is marked and the button offers the
    // step after it.
    SetUpReward();
    if (const AdsItemBoxUI* box = dialogUI->Box(step))
        RewardFlight::Fly(dialogUI->Root(), box->Box(), row->rewardType);
}

}  // namespace Quenvar::Music
