/*
 * Shows the wheel's state and plays its spins, passing presses of the spin buttons on to the
 * callback. `SetupReward` lays the rows out on the wheel and `RefreshStatus` picks the buttons;
 * `StartWheel` then turns the wheel to the slot it is given and keeps the finish in the spin
 * fields. `EndSpin` settles the wheel, whether the tween ran its time or `Show(false)` cut it
 * short, and hands the slot back through that finish. A spin starts from `startAngle`, where the
 * last one stopped, until `SetupReward` puts the wheel back to 0.
 */
#include "dialogs/WheelDialogUI.h"

#include <fmt/format.h>

#include <cmath>

#include "core/app/GameTimeMgr.h"
#include "core/services/PubMethodFormat.h"
#include "data/Dates.h"
#include "dialogs/DialogCore.h"
#include "dialogs/IWheelDialogCallback.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

constexpr std::string_view TurningClip = "wheel2";
constexpr std::string_view StoppedClip = "wheel";
/// The extra spin's caption and icon once it is used up.
constexpr Color UsedUp{0.41568628f, 0.39215687f, 0.39215687f, 1};
/// The amounts on the light slots: gold's on its own brown, diamonds' in deep blue.
constexpr Color GoldText{0.353f, 0.180f, 0, 1};
constexpr Color DiamondText{0.03137255f, 0.13725491f, 0.972549f, 1};

/// Starts and ends at rest: no speed and no pull at either end.
float Smoother(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    // At x = 0.25 this gives about 0.10 and at 0.5 exactly 0.5: a quarter of the time covers a
    // tenth of the way, and the middle runs fastest.
    float s = x * x * x * (x * (x * 6 - 15) + 10);
    return std::clamp(s, 0.0f, 1.0f);
}

void PlayClip(const Ref<ClipPlayer>& player, std::string_view clip, bool loop) {
    if (player && player->Find(clip)) player->Play(0, clip, loop);
}

}  // namespace

WheelDialogUI::WheelDialogUI(Ref<SceneObject> root, IWheelDialogCallback* callback)
    : DialogView(root), callback(callback) {
    remainTime = FindObject("Time");
    remainTimeText = FindIn<Label>(remainTime, "Text");
    spinButton = FindObject("SpinButton");
    watchAdsButton = FindObject("WatchAdsButton");
    closeButton = FindObject("CloseButton");
    watchActive = QGCommonFunc::GetGameObjectByName(watchAdsButton, "Active");
    watchDisActive = QGCommonFunc::GetGameObjectByName(watchAdsButton, "DisActive");
    // `Reward1` to `Reward8` become indices 0 to 7. A slot that is not found still takes its place
    // in the list, which keeps the later indices matched to the rows.
    for (int slot = 1; slot <= SlotCount; ++slot)
        rewardObjList.push_back(FindObject(fmt::format("Reward{}", slot)));
    wheelObj = FindObject("WheelAnim");
    if (wheelObj) wheelAnim = wheelObj->Get<ClipPlayer>();
    scaleDic[Data::RewardType::RewardType_Gold] = {2, GoldText};
    scaleDic[Data::RewardType::RewardType_Diamon] = {2, DiamondText};

    // `this->callback` is the member; the bare name would mean the constructor's parameter, which
    // the lambda does not capture.
    OnClick("SpinButton", [this] {
        if (this->callback) this->callback->OnSpinWheel(false);
    });
    OnClick("WatchAdsButton", [this] {
        if (this->callback) this->callback->OnSpinWheel(true);
    });
    OnClick("CloseButton", [this] { Show(false); });
}

void WheelDialogUI::Show(bool show) {
    DialogView::Show(show);
    if (show) return;
    // Hidden first, so that the finishes of the spin and of its effect see a wheel that no longer shows.
    if (IsTurning()) Tweens::Kill(timerSpinID, true);
    // Checked after the spin, so that an effect started by the spin's finish is ended as well.
    if (Tweens::IsRunning(effectTimer)) Tweens::Kill(effectTimer, true);
    // Empty handlers replace those of `RefreshStatus`, so the clock no longer drives a hidden
    // view.
    if (GameTimeMgr* clock = DialogCore::GameClock()) clock->SetShowReset({}, {});
}

void WheelDialogUI::SetupReward(const std::vector<Data::SpinBonusConfigData>& rows, bool hasFree,
                                bool hasWatchFree) {
    Show(true);
    startAngle = 0;
    if (wheelObj) wheelObj->SetLocalRotation(0);
    int n = int(rewardObjList.size());
    // Whole-number division: eight slots give a step of -45 and a half step of -22, so slot 0
    // stands at -22, slot 1 at -67 and slot 7 at -337.
    int step = -360 / n;
    for (int i = 0; i < n; ++i) {
        Ref<SceneObject> slot = rewardObjList[std::size_t(i)];
        if (!slot) continue;
        slot->SetLocalRotation(float(step / 2 + i * step));
        // Slots without a row are hidden, and rows beyond the last slot are not shown.
        bool filled = i < int(rows.size());
        slot->SetActive(filled);
        if (!filled) continue;
        const Data::SpinBonusConfigData& row = rows[std::size_t(i)];
        auto info = scaleDic.find(row.rewardType);
        SpinRewardInfo look = info != scaleDic.end() ? info->second : SpinRewardInfo{};
        if (auto icon = slot->Get<UiImage>()) {
            icon->SetSprite(PubMethod::GetRewardIcon(row.rewardType));
            // Back to the sprite's own size before the division below; otherwise each new setup
            // would shrink the icon further.
            icon->SetNativeSize();
            RectTransform& rect = icon->Transform();
            Vec2 size = rect.SizeDelta() / look.iconScale;
            // An icon 86 high gets the pivot 0.5 - 172 / 86 = -1.5, two heights below its centre,
            // which is the radius of 172.
            rect.SetSizeDelta(size);
            // Turned about the wheel's middle, with the icon out at the slot's radius.
            if (size.y > 0) rect.SetPivot({0.5f, 0.5f - SlotRadius / size.y});
        }
        if (auto value = FindIn<Label>(slot, "RewardValue")) {
            value->SetText(fmt::format("{}", row.rewardValue));
            // The face alternates light and dark slots, the first light.
            value->SetColor(i % 2 == 0 ? look.textColor : Color::White());
        }
    }
    RefreshStatus(hasFree, hasWatchFree);
}

void WheelDialogUI::RefreshStatus(bool hasFree, bool hasWatchFree) {
    SetShown(spinButton, hasFree);
    SetShown(remainTime, !hasFree);
    if (!DialogCore::WeakMemory()) {
        SetShown(watchAdsButton, !hasFree);
        if (auto button = watchAdsButton ? watchAdsButton->Get<Button>() : Ref<Button>())
            button->SetInteractable(hasWatchFree);
        SetShown(watchActive, hasWatchFree);
        SetShown(watchDisActive, !hasWatchFree);
        if (!hasFree) {
            Color tint = hasWatchFree ? Color::White() : UsedUp;
            if (auto text = FindIn<Graphic>(watchAdsButton, "FreeText")) text->SetColor(tint);
            if (auto icon = FindIn<Graphic>(watchAdsButton, "FreeIcon")) icon->SetColor(tint);
        }
    } else {
        SetShown(watchAdsButton, false);
    }
    if (hasFree) return;
    // The time to the next free spin shows at once, and the game clock keeps it going.
    std::int64_t now = PubMethod::NowMilliseconds();
    // Milliseconds cut down to whole seconds: 5,400,900 ms left shows as 01h30m00s.
    SetCountdown(int(std::max<std::int64_t>(0, Data::Dates::EndOfDay(now) - now) / 1000));
    // At the reset the view itself swaps the countdown and the extra spin for the spin button,
    // without a new call from the dialog.
    if (GameTimeMgr* clock = DialogCore::GameClock())
        clock->SetShowReset(Guard(this, [this](int seconds) { SetCountdown(seconds); }), Guard(this, [this] {
                                SetShown(spinButton, true);
                                SetShown(remainTime, false);
                                SetShown(watchAdsButton, false);
                            }));
}

void WheelDialogUI::SetCountdown(int seconds) {
    seconds = std::max(0, seconds);
    if (remainTimeText)
        remainTimeText->SetText(
            fmt::format("{:02}h{:02}m{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void WheelDialogUI::StartWheel(int index, bool watchAds, Finish finish) {
    // With no wheel or slot to turn to, the finish still runs, at once, so the caller is not left
    // waiting for a result.
    if (!wheelObj || index < 0 || index >= int(rewardObjList.size()) || !rewardObjList[std::size_t(index)]) {
        if (finish) finish(index, watchAds);
        return;
    }
    angleList.clear();
    for (const Ref<SceneObject>& slot : rewardObjList) angleList.push_back(slot ? slot->LocalRotation() : 0);
    SetShown(closeButton, false);
    SetShown(watchAdsButton, false);
    // The wheel's angle cancels the slot's own. Slot 1 at -67 gives -(-67 + 1800) = -1733, which
    // is 67 past five whole turns back, so slot and wheel add up to upright.
    spinTarget = -(angleList[std::size_t(index)] + SpinTurns);
    spinIndex = index;
    spinWatch = watchAds;
    spinFinish = std::move(finish);
    Tweens::Kill(timerSpinID);
    PlayClip(wheelAnim, TurningClip, true);
    float from = startAngle;
    float to = spinTarget;
    Ref<SceneObject> wheel = wheelObj;
    timerSpinID = Tweens::Value(wheel, 0, 1, SpinSeconds,
                                [wheel, from, to](float x) {
                                    if (wheel) wheel->SetLocalRotation(from + Smoother(x) * (to - from));
                                })
                      .TieTo(this)
                      .OnComplete([this] { EndSpin(); })
                      .Id();
}

void WheelDialogUI::EndSpin() {
    // Cleared first, so that `IsTurning` is already false for the finish.
    timerSpinID = 0;
    // A spin cut short has not reached its target yet, so the wheel is set there outright.
    if (wheelObj) wheelObj->SetLocalRotation(spinTarget);
    // Drops the whole turns: -1733 becomes -293, the same position. Starting from -1733, a next
    // spin to slot 0 at -1778 would move only 45 degrees.
    startAngle = std::fmod(spinTarget, 360.0f);
    // Hidden mid-spin: the wheel rests, but nothing shows again.
    if (IsShowing()) {
        // The free spin is gone either way; the extra one remains only if this was the free spin.
        RefreshStatus(false, !spinWatch);
        SetShown(closeButton, true);
    }
    // Moved out before the call, so it runs once and a finish set during the call is not
    // overwritten.
    if (Finish finish = std::exchange(spinFinish, {})) finish(spinIndex, spinWatch);
    if (wheelAnim) wheelAnim->ClearTrack(0);
    PlayClip(wheelAnim, StoppedClip, false);
}

bool WheelDialogUI::IsTurning() const {
    return timerSpinID != 0 && Tweens::IsRunning(timerSpinID);
}

Ref<SceneObject> WheelDialogUI::Slot(int index) const {
    if (index < 0 || index >= int(rewardObjList.size())) return {};
    return rewardObjList[std::size_t(index)];
}

void WheelDialogUI::ShowEffectReward(std::string_view animName, Action showFinish) {
    auto effect = PubMethod::GetInstanceGObyPath(SpinRewardEffect, DialogParts::UiParent());
    if (!effect) {
        if (showFinish) showFinish();
        return;
    }
    // A missing clip does not shorten the effect: the timer below runs its full time regardless.
    if (auto anim = FindIn<ClipPlayer>(effect, "Anim"); anim && anim->Find(animName))
        anim->Play(0, animName, false);
    // Tied to this view, which lives as long as the game, so the finish runs even if the effect is gone.
    effectTimer = Tweens::Call(this, SpinRewardSeconds, [effect, showFinish = std::move(showFinish)] {
                      if (effect) effect->Destroy();
                      if (showFinish) showFinish();
                  }).Id();
}

}  // namespace Quenvar::Music
