#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/DialogView.h"
#include "dialogs/LevelUpData.h"
#include "gameplay/RewardItemBoxUI.h"

namespace Quenvar {
class ClipPlayer;
class Label;
}  // namespace Quenvar

namespace Quenvar::Music {

/// The level-up panel: the level in its badge ("LevelIcon", which appears and then idles), the rewards
/// ("Reward0" to "Reward3" inside "RewardImage"), the songs it unlocks ("SongTitle0" to "SongTitle3"
/// inside "UnlockText"), the claim button and the bonus button. Its parts come in one after another.
class LevelUpDialogUI : public DialogView {
public:
    static constexpr int RewardSlots = 4;
    static constexpr int TitleSlots = 4;
    /// Where a song title waits, off the panel's left edge, before it slides in.
    static constexpr float TitleStartX = -720;

    using WatchAds = std::function<void(Ref<SceneObject> button, const LevelUpData& data)>;

    explicit LevelUpDialogUI(Ref<SceneObject> root);

    /// Shows `data` and plays the panel in. `watchAds` runs from the bonus button, which shows only when it
    /// is given and the device is not of the weakest memory class; `closeDialog` runs 0.3 s after a claim.
    void ShowLevelUpDialog(const LevelUpData& data, Action closeDialog, WatchAds watchAds);

    const LevelUpData& Data() const { return data; }

private:
    void Claim();
    void Bonus();

    Ref<SceneObject> bonusReward;
    Ref<SceneObject> claimReward;
    Ref<Label> levelText;
    Ref<SceneObject> rewardsObj;
    std::vector<std::unique_ptr<RewardItemBoxUI>> rewardList;
    Ref<Label> unlockText;
    std::vector<Ref<Label>> unlockTitleList;
    Ref<ClipPlayer> anim;
    Action closeDialog;
    LevelUpData data;
    WatchAds watchAds;
    /// A claim is on its way: further taps on this level's buttons do nothing.
    bool claimed = false;
};

}  // namespace Quenvar::Music
