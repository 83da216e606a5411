/*
 * Runs one spin of the bonus wheel from draw to reward. `ShowDialog` turns the table's weights
 * into running sums, `CalculateResult` checks that a spin is due and picks the slot, and the view
 * turns to it and reports back to `OnWheelSuccess`. That saves the reward before any effect or
 * notice, so closing the dialog midway costs the player nothing. `isWheeling` and the paused music
 * span the whole spin, and each way out of it has to undo both.
 */
#include "dialogs/WheelDialog.h"

#include <fmt/format.h>

#include "core/app/ScreenCalls.h"
#include "core/services/PubMethodFormat.h"
#include "core/widgets/LocalisedText.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/SpinBonusConfigDataMap.h"
#include "dialogs/DialogCore.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/RewardFlight.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Quenvar::Music {

WheelDialog::WheelDialog() = default;
WheelDialog::~WheelDialog() = default;

// Points into the loaded table rather than at a copy; null while there is no table.
const std::vector<Data::SpinBonusConfigData>* WheelDialog::Rows() {
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::SpinBonusConfigDataMap>();
    return table ? &table->datas : nullptr;
}

void WheelDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab, this);
}

void WheelDialog::ShowDialog(const DialogParam&) {
    InitDialog();
    const auto& player = Data::StaticData::Current().userData;
    const std::vector<Data::SpinBonusConfigData>* rows = Rows();
    if (!dialogUI || !player || !rows) return;
    // A reopening while the reward of a spin is still being told leaves that spin to finish.
    if (!isWheeling && randomSheet.empty()) {
        // Weights of 10, 20 and 30 become the sums 10, 30 and 60. They are built once and kept for
        // later openings.
        int sum = 0;
        for (const Data::SpinBonusConfigData& row : *rows) randomSheet.push_back(sum += row.rewardRate);
    }
    // For both counters 0 means that the spin has not been used; they are read again at each
    // opening.
    dialogUI->SetupReward(*rows, player->freeWheel == 0, player->freeWatchWheel == 0);
}

// Leaves `isWheeling` and the music alone, as a spin under way is settled by `OnWheelSuccess`.
void WheelDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool WheelDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

void WheelDialog::OnSpinWheel(bool watchAds) {
    CalculateResult(watchAds);
}

// Picks the first slot whose running sum is above the draw. With sums 10, 30 and 60, a draw of 9
// gives slot 0, 10 gives slot 1 and 60 gives none. A slot of weight 0 repeats the sum before it
// and so is never picked.
std::optional<int> WheelDialog::SlotOfDraw(const std::vector<int>& runningSums, int draw) {
    for (std::size_t i = 0; i < runningSums.size(); ++i)
        if (draw < runningSums[i]) return int(i);
    return std::nullopt;
}

bool WheelDialog::CalculateResult(bool watchAds) {
    return CalculateResult(watchAds, Random::Range(1, DrawEnd));
}

// Takes the draw from outside, so a given number leads to a known slot. Returns true only if the
// wheel was started.
bool WheelDialog::CalculateResult(bool watchAds, int draw) {
    const auto& player = Data::StaticData::Current().userData;
    if (isWheeling || !player || !IsShowing()) return false;
    bool hasFree = player->freeWheel == 0;
    // At most one kind of spin is open at a time: the free one while `freeWheel` is 0, then the
    // watched one while `freeWatchWheel` is 0. Once both are set, neither is.
    bool available =
        watchAds ? !hasFree && player->freeWatchWheel == 0 && !DialogCore::WeakMemory() : hasFree;
    if (!available) return false;
    std::optional<int> slot = SlotOfDraw(randomSheet, draw);
    if (!slot) {
        // Weights that do not reach the end of the draws leave some draws without a slot: such a draw
        // spins nothing, and the spin stays for the player to try again.
        Log::Warning("the wheel's weights do not cover the draw {}", draw);
        return false;
    }
    // Raised before the wheel starts, so that a second press is turned away by the check above.
    isWheeling = true;
    DialogCore::PauseMusic(true);
    dialogUI->StartWheel(*slot, watchAds, [this](int index, bool watch) { OnWheelSuccess(index, watch); });
    return true;
}

void WheelDialog::OnWheelSuccess(int index, bool watch) {
    auto& player = Data::StaticData::Current().userData;
    const std::vector<Data::SpinBonusConfigData>* rows = Rows();
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::SpinBonusConfigDataMap>();
    // Slots count from 0 and the table's ids from 1, so slot 0 looks for id 1. If no row has that
    // id, the row at the slot's position is used.
    const Data::SpinBonusConfigData* row = table ? table->GetDataById(index + 1) : nullptr;
    if (!row && rows && index >= 0 && index < int(rows->size())) row = &(*rows)[std::size_t(index)];
    if (!player || !row) {
        isWheeling = false;
        DialogCore::PauseMusic(false);
        return;
    }
    DialogCore::PlaySound("Sounds/claim");
    // The used spin and the reward go into one update, so neither is saved without the other.
    Data::UserDataChanges changes;
    if (watch)
        changes["freeWatchWheel"] = std::int32_t(1);
    else
        changes["freeWheel"] = PubMethod::NowMilliseconds();
    std::string effectName;
    std::string kind;
    if (row->rewardType == Data::RewardType::RewardType_Gold) {
        changes["gold"] = Data::Balances::Changed(player->gold, row->rewardValue);
        effectName = "reward_gold";
        kind = LocalisedText::Of("gold");
    } else if (row->rewardType == Data::RewardType::RewardType_Diamon) {
        changes["diamon"] = Data::Balances::Changed(player->diamon, row->rewardValue);
        effectName = "reward_diamond";
        kind = LocalisedText::Of("diamond");
    }
    Data::StaticData::UpdateUserData(changes);
    ScreenCalls::RefreshMenuRedDots();
    ScreenCalls::RefreshCommonData();

    if (!IsShowing()) {
        // Closed mid-spin by a change of screen: the reward is the player's, with nothing more to show.
        isWheeling = false;
        DialogCore::PauseMusic(false);
        return;
    }
    Data::RewardType type = row->rewardType;
    std::vector<std::string> words{fmt::format("{}", row->rewardValue), kind};
    // The notice may be dismissed after the view is gone, so its callback tests this reference and
    // does not touch the dialog.
    Ref<WheelDialogUI> view(dialogUI.get());
    Action told = [this, view, type, index, words] {
        // Another spin is allowed from here, while the music waits until the notice is dismissed.
        isWheeling = false;
        if (!IsShowing()) {
            DialogCore::PauseMusic(false);
            return;
        }
        GameDialogMgr::GetInstance().OpenCongratulationDialog(
            "congratulation", "got_reward", words,
            [view, type, index] {
                if (view) RewardFlight::Fly(view->Root(), view->Slot(index), type);
                DialogCore::PlayRewardEffect(type, {});
                DialogCore::PauseMusic(false);
            },
            true, "OK");
    };
    // Just one of the two branches runs, and it takes over `told`, which ends the spin.
    if (DialogCore::CanShowEffect(EffectType::SpinReward))
        DialogCore::PlayEffect(EffectType::SpinReward, effectName, view, std::move(told));
    else
        dialogUI->ShowEffectReward(effectName, std::move(told));
}

}  // namespace Quenvar::Music
