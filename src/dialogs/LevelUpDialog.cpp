/*
 * Takes a queue of levels and shows them one at a time. ShowDialog starts a delayed routine,
 * ShowNext takes the front level, grants its reward and hands it to the view, and the view's claim
 * comes back to ContinueShow, which sends the remaining queue through ShowDialog again. The
 * routine's id in `showing` lets a newer request or a hide cancel one still waiting.
 */
#include "dialogs/LevelUpDialog.h"

#include "core/app/PubMethodNavigation.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/DialogCore.h"
#include "dialogs/RewardFlight.h"

namespace Quenvar::Music {

LevelUpDialog::LevelUpDialog() = default;
LevelUpDialog::~LevelUpDialog() = default;

void LevelUpDialog::ShowDialog(const DialogParam& param) {
    std::deque<int> queue;
    if (auto found = param.find(QueueKey); found != param.end())
        if (const auto* levels = std::get_if<std::deque<int>>(&found->second)) queue = *levels;
    // A later asking replaces one still waiting.
    Routines::Stop(showing);
    showing = Routines::Start(this, ShowLater(this, std::move(queue)));
}

Routine LevelUpDialog::ShowLater(LevelUpDialog* self, std::deque<int> queue) {
    co_await WaitSeconds{ShowDelay};
    self->ShowNext(std::move(queue));
}

// With levels 4 and 5 queued, 4 is taken and shown and 5 stays in levelUpQueue; the claim of 4
// queues 5 again, and the claim after that finds the queue empty.
void LevelUpDialog::ShowNext(std::deque<int> queue) {
    showing = 0;
    DialogView::Build(dialogUI, Prefab);
    levelUpQueue = std::move(queue);
    // No level to show is no panel, rather than one of no level.
    if (!dialogUI || levelUpQueue.empty()) return;
    int level = levelUpQueue.front();
    levelUpQueue.pop_front();
    LevelUpData data = GetLevelUpData(level);
    dialogUI->ShowLevelUpDialog(
        data, [this] { ContinueShow(); },
        [this](Ref<SceneObject> button, const LevelUpData& shown) { OnWatchAdsClick(button, shown); });
}

// Every call grants, so it must run once for each level shown; merely reading the data pays out.
LevelUpData LevelUpDialog::GetLevelUpData(int level) {
    LevelUpData data;
    data.Level = level;
    if (const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>())
        for (const Data::GameSongsConfigData& song : songs->GetSongByLevel(level))
            if (song.unlockType == Data::SongUnlockType::SongUnlockType_Level)
                data.UnlockSongsName.push_back(song.songName);
    data.Rewards = {Data::RewardData(Data::RewardType::RewardType_Diamon, LevelDiamonds),
                    Data::RewardData(Data::RewardType::RewardType_Gold, LevelGold)};
    PubMethod::AddPlayerReward(data.Rewards, 0);
    return data;
}

void LevelUpDialog::ContinueShow() {
    if (!levelUpQueue.empty()) {
        ShowDialog({{std::string(QueueKey), levelUpQueue}});
        return;
    }
    if (dialogUI) dialogUI->Show(false);
    PubMethod::ShowRateDialog(1);
}

// The showing check also guarantees the view that Root() is called on below.
void LevelUpDialog::OnWatchAdsClick(Ref<SceneObject> button, const LevelUpData& data) {
    if (!IsShowing()) return;
    DialogCore::PlaySound("Sounds/claim");
    // With the grant made on showing, the level comes to 4 diamonds and 400 gold.
    PubMethod::AddPlayerReward(data.Rewards, 0);
    for (const Data::RewardData& reward : data.Rewards)
        RewardFlight::Fly(dialogUI->Root(), button, reward.rewardType);
    // One bonus a level: the claim goes on from here.
    if (button) button->SetActive(false);
}

void LevelUpDialog::HideDialog() {
    DialogBase::HideDialog();
    // A level still waiting is cancelled before it can appear or grant anything.
    Routines::Stop(showing);
    showing = 0;
    if (dialogUI) dialogUI->Show(false);
}

bool LevelUpDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
