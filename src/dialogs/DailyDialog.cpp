/*
 * Works out where the daily streak stands and pays out its next day. The view asks GetDailyStatus
 * what to draw, and a tapped box sends its row to OnGetDailyReward; both go through Today, so what
 * is offered and what is accepted follow one rule. A claim writes the streak and the reward in a
 * single update, then redraws the view and opens the notice.
 */
#include "dialogs/DailyDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/ScreenCalls.h"
#include "core/services/PubMethodFormat.h"
#include "core/widgets/LocalisedText.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "dialogs/DialogCore.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/RewardFlight.h"

namespace Quenvar::Music {

DailyDialog::DailyDialog() = default;
DailyDialog::~DailyDialog() = default;

void DailyDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab, this);
}

void DailyDialog::ShowDialog(const DialogParam&) {
    InitDialog();
    if (dialogUI) dialogUI->RefreshStatus();
}

void DailyDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool DailyDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

DailyDialog::Standing DailyDialog::Today() {
    const auto& player = Data::StaticData::Current().userData;
    if (!player) return {};
    const Data::DailyRewardData& streak = player->dailyContinueRewards;
    int days = std::clamp(int(streak.dailyContinueCount), 0, StreakDays);
    std::int64_t last = streak.lastGetRewardTime;
    std::int64_t now = PubMethod::NowMilliseconds();
    // The last claim lies in the future, so the clock was set back; a last time of 0 means no
    // claim is recorded.
    if (last != 0 && now < last) return {days, false};
    if (days == 0) return {0, true};
    int since = PubMethod::GetDiffDay(last, now);
    if (since <= 0) return {days, false};
    // With 3 days claimed and the last one yesterday, this gives {3, true} and day 4 is offered.
    // With 7 claimed yesterday it falls through, and day 1 is offered again.
    if (since == 1 && days < StreakDays) return {days, true};
    return {0, true};
}

std::vector<DailyRewardStatus> DailyDialog::GetDailyStatus() const {
    Standing today = Today();
    std::vector<DailyRewardStatus> statuses(StreakDays, DailyRewardStatus::CanNotGet);
    for (int day = 0; day < StreakDays; ++day) {
        // The index is one below the day's number: with 3 claimed, indexes 0 to 2 are taken and
        // index 3, day 4, is the one to take.
        if (day < today.claimed)
            statuses[std::size_t(day)] = DailyRewardStatus::GotReward;
        else if (day == today.claimed && today.canClaim)
            statuses[std::size_t(day)] = DailyRewardStatus::CanGet;
    }
    return statuses;
}

void DailyDialog::OnGetDailyReward(const Data::DailyRewardConfigData& data) {
    DialogCore::PlaySound("Sounds/claim");
    auto& player = Data::StaticData::Current().userData;
    // Worked out afresh at the tap, since the boxes may have been drawn before the day changed.
    Standing today = Today();
    // Only the day to take: a later day, or one taken already, is refused whatever asked for it.
    if (!player || !today.canClaim || data.id != today.claimed + 1) return;

    Data::UserDataChanges changes;
    Data::DailyRewardData streak;
    // Counted from today's standing rather than the stored count, so a broken streak is saved as
    // 1.
    streak.dailyContinueCount = today.claimed + 1;
    streak.lastGetRewardTime = PubMethod::NowMilliseconds();
    changes["dailyContinueRewards"] = streak;
    std::string kind;
    switch (data.rewardType) {
        case Data::RewardType::RewardType_Gold:
            changes["gold"] = Data::Balances::Changed(player->gold, data.rewardValue);
            kind = LocalisedText::Of("gold");
            break;
        case Data::RewardType::RewardType_Diamon:
            changes["diamon"] = Data::Balances::Changed(player->diamon, data.rewardValue);
            kind = LocalisedText::Of("diamond");
            break;
        default: break;
    }
    Data::StaticData::UpdateUserData(changes);

    ScreenCalls::RefreshMenuRedDots();
    ScreenCalls::RefreshCommonData();
    if (dialogUI) dialogUI->RefreshStatus();

    // Copied out for the action below, which can run after this call has returned and the
    // reference to the row has ended.
    Data::RewardType type = data.rewardType;
    int day = data.id;
    Ref<DailyDialogUI> view = dialogUI ? Ref<DailyDialogUI>(dialogUI.get()) : Ref<DailyDialogUI>();
    GameDialogMgr::GetInstance().OpenCongratulationDialog(
        "congratulation", "got_reward", {fmt::format("{}", data.rewardValue), kind},
        [view, type, day] {
            if (view)
                if (const DailyItemBoxUI* box = view->Box(day))
                    RewardFlight::Fly(view->Root(), box->Box(), type);
            // Outside the check on the view, so the effect plays even if the view has gone by
            // then.
            DialogCore::PlayRewardEffect(type, {});
        },
        true, "OK");
}

}  // namespace Quenvar::Music
