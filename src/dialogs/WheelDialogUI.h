#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/tables/RewardType.h"
#include "data/tables/SpinBonusConfigData.h"
#include "dialogs/DialogView.h"
#include "dialogs/SpinRewardInfo.h"
#include "engine/anim/Tween.h"

namespace Quenvar {
class ClipPlayer;
class Label;
}  // namespace Quenvar

namespace Quenvar::Music {

class IWheelDialogCallback;

/// The lucky wheel's view: eight reward slots on the turning wheel "WheelAnim", the spin button while
/// the day's free spin is there, then the time to the next one and the button of the extra spin.
class WheelDialogUI : public DialogView {
public:
    static constexpr int SlotCount = 8;
    /// Seconds a spin lasts, and the whole turns it makes past the chosen slot.
    static constexpr float SpinSeconds = 5;
    static constexpr float SpinTurns = 1800;
    /// How far the slots' icons stand from the wheel's middle.
    static constexpr float SlotRadius = 172;
    static constexpr std::string_view SpinRewardEffect = "Prefabs/Dialogs/WheelDialog/SpinRewardEff";
    /// Seconds that effect shows.
    static constexpr float SpinRewardSeconds = 3.33f;

    /// Runs when a spin stops on slot `index`, with whether it was the extra spin.
    using Finish = std::function<void(int index, bool watchAds)>;

    WheelDialogUI(Ref<SceneObject> root, IWheelDialogCallback* callback);

    /// Shows the view with the rows in the slots, from a wheel at rest at 0.
    void SetupReward(const std::vector<Data::SpinBonusConfigData>& rows, bool hasFree, bool hasWatchFree);
    /// The spin button while the free spin is there; else the countdown to the next day and, on all but
    /// the weakest devices, the extra spin, usable while it is still there.
    void RefreshStatus(bool hasFree, bool hasWatchFree);
    /// Turns the wheel for `SpinSeconds`, from rest to rest, until slot `index` stops under the pointer,
    /// then runs `finish`. The close and extra-spin buttons hide meanwhile.
    void StartWheel(int index, bool watchAds, Finish finish);
    /// Shows the reward effect, playing the clip `animName`; `showFinish` runs once it has gone, or as
    /// soon as the view hides.
    void ShowEffectReward(std::string_view animName, Action showFinish);
    /// Hiding during a spin ends it at once, with its finish, so that no spin is left half done.
    void Show(bool show);

    bool IsTurning() const;
    float StartAngle() const { return startAngle; }
    Ref<SceneObject> Wheel() const { return wheelObj; }
    /// The slot object of index 0 to 7.
    Ref<SceneObject> Slot(int index) const;

private:
    void SetCountdown(int seconds);
    void EndSpin();

    IWheelDialogCallback* callback;
    Ref<SceneObject> remainTime;
    Ref<Label> remainTimeText;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> watchAdsButton;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> watchActive;
    Ref<SceneObject> watchDisActive;
    std::vector<Ref<SceneObject>> rewardObjList;
    std::vector<float> angleList;
    float startAngle = 0;
    Ref<SceneObject> wheelObj;
    Ref<ClipPlayer> wheelAnim;
    TweenId timerSpinID = 0;
    TweenId effectTimer = 0;
    std::map<Data::RewardType, SpinRewardInfo> scaleDic;

    // The spin that runs.
    float spinTarget = 0;
    int spinIndex = 0;
    bool spinWatch = false;
    Finish spinFinish;
};

}  // namespace Quenvar::Music
