/*
 * Draws the ladder from two sources, the player's watch count and the ads-reward table, and keeps
 * no progress of its own. SetUpReward is the full redraw; it goes through Show, which ties the
 * countdown and the daily reset to the game clock while the view is open. A press on the offer
 * button only reports to the callback, and the owner of the view calls SetUpReward again once the
 * count has changed.
 */
#include "dialogs/AdsDialogUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameTimeMgr.h"
#include "core/services/PubMethodTemplates.h"
#include "data/StaticData.h"
#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/DialogCore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

AdsDialogUI::AdsDialogUI(Ref<SceneObject> root, std::function<void(std::string)> watchAdsCallback)
    : DialogView(root), watchAdsCallback(std::move(watchAdsCallback)) {
    // Boxes are stored in step order, so step n sits at index n - 1; SetUpReward and Box both rely
    // on this.
    for (int step = 1; step <= StepCount; ++step)
        listRewards.push_back(std::make_unique<AdsItemBoxUI>(FindObject(fmt::format("Ad{}", step))));
    resetTimeText = Find<Label>("ResetTimeText");
    watchAdsBtn = FindObject("WatchAds");
    nextRewardIcon = watchAdsBtn ? FindIn<UiImage>(watchAdsBtn, "NextRewardIcon") : Ref<UiImage>();
    nextRewardValue = watchAdsBtn ? FindIn<Label>(watchAdsBtn, "NextRewardValue") : Ref<Label>();
    specificObject = FindObject("SpecificObject");
    OnClick("CloseButton", [this] { Show(false); });
    OnClick("WatchAds", [this] {
        // Called through a copy, so the function being run stays alive whatever the call does to
        // this view.
        if (auto report = this->watchAdsCallback) report(watchAdsBtn ? watchAdsBtn->Name() : std::string());
    });
}

void AdsDialogUI::SetUpReward() {
    const auto& player = Data::StaticData::Current().userData;
    // Keeps a stored count within the ladder: 9 is drawn as 7 and -1 as 0. Without a player no
    // step is marked.
    int watchCount = player ? std::clamp(int(player->watchAdsData.watchCount), 0, StepCount) : 0;
    Show(true);
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::AdsRewardConfigDataMap>();
    for (int i = 0; i < StepCount; ++i) {
        const Data::AdsRewardConfigData* row = table ? table->GetDataByID(i + 1) : nullptr;
        auto& box = listRewards[std::size_t(i)];
        // A step the table lacks offers nothing, rather than a box that shows nothing.
        SetShown(box->Box(), row != nullptr);
        if (row) box->SetData(*row, i < watchCount);
    }
    // With a count of 3 this is row 4. At 7 there is no next step, so the button hides and
    // specificObject shows; when the table lacks the row, both stay hidden.
    const Data::AdsRewardConfigData* next =
        table && watchCount < StepCount ? table->GetDataByID(watchCount + 1) : nullptr;
    SetShown(watchAdsBtn, next != nullptr);
    SetShown(specificObject, watchCount >= StepCount);
    if (!next) return;
    if (nextRewardIcon) nextRewardIcon->SetSprite(PubMethod::GetRewardIcon(next->rewardType));
    if (nextRewardValue) nextRewardValue->SetText(fmt::format(" +{}", next->rewardValue));
}

void AdsDialogUI::Show(bool show) {
    DialogView::Show(show);
    GameTimeMgr* clock = DialogCore::GameClock();
    if (!clock) return;
    if (!show) {
        // Empty handlers replace the ones set on showing, so a hidden view is neither counted down
        // nor shown again by the reset.
        clock->SetShowReset({}, {});
        return;
    }
    clock->SetShowReset(Guard(this,
                              [this](int seconds) {
                                  if (resetTimeText) resetTimeText->SetText(FormatCountdown(seconds));
                              }),
                        Guard(this, [this] { SetUpReward(); }));
}

const AdsItemBoxUI* AdsDialogUI::Box(int step) const {
    if (step < 1 || step > int(listRewards.size())) return nullptr;
    return listRewards[std::size_t(step - 1)].get();
}

std::string AdsDialogUI::FormatCountdown(int seconds) {
    seconds = std::max(seconds, 0);
    // 3725 seconds give "01h02m05s"; hours are not wrapped into days.
    return fmt::format("{:02}h{:02}m{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Quenvar::Music
