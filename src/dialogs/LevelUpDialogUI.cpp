/*
 * Lays out one level at a time and plays its parts in by delayed tweens, counted from the call
 * that shows it. ShowLevelUpDialog keeps the data and both callbacks, resets the parts to their
 * hidden start and then schedules their entrance, so the same panel serves level after level.
 * Claim and Bonus answer the buttons from that kept state, with `claimed` closing both once a
 * claim is made.
 */
#include "dialogs/LevelUpDialogUI.h"

#include <fmt/format.h>

#include "core/services/TimerHelper.h"
#include "dialogs/DialogCore.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music {
namespace {

/// Seconds from the panel's showing at which each part comes in, and how long each takes.
constexpr float RewardsAt = 1;
constexpr float UnlockAt = 1.2f;
// Title k starts at 1.4 + 0.1k seconds: the fourth at 1.7, landing at 2.0 just as the buttons
// begin to grow.
constexpr float FirstTitleAt = 1.4f;
constexpr float TitleStep = 0.1f;
constexpr float ButtonsAt = 2;
constexpr float GrowSeconds = 0.2f;
constexpr float TitleSeconds = 0.3f;
/// From a claim to the next level or the panel's going.
constexpr float ClaimDelay = 0.3f;

}  // namespace

LevelUpDialogUI::LevelUpDialogUI(Ref<SceneObject> root) : DialogView(root) {
    bonusReward = FindObject("BonusButton");
    claimReward = FindObject("ClaimButton");
    levelText = Find<Label>("LevelText");
    rewardsObj = FindObject("RewardImage");
    for (int k = 0; k < RewardSlots; ++k) {
        auto box = rewardsObj ? QGCommonFunc::GetGameObjectByName(rewardsObj, fmt::format("Reward{}", k))
                              : Ref<SceneObject>();
        rewardList.push_back(std::make_unique<RewardItemBoxUI>(box));
    }
    unlockText = Find<Label>("UnlockText");
    auto unlockObj = FindObject("UnlockText");
    // A missing title keeps a null entry, so index k still matches the number in the title's name.
    for (int k = 0; k < TitleSlots; ++k)
        unlockTitleList.push_back(unlockObj ? FindIn<Label>(unlockObj, fmt::format("SongTitle{}", k))
                                            : Ref<Label>());
    anim = Find<ClipPlayer>("LevelIcon");
    OnClick("ClaimButton", [this] { Claim(); });
    OnClick("BonusButton", [this] { Bonus(); });
}

void LevelUpDialogUI::ShowLevelUpDialog(const LevelUpData& shown, Action close, WatchAds watch) {
    Show(true);
    data = shown;
    closeDialog = std::move(close);
    watchAds = std::move(watch);
    claimed = false;
    SetShown(bonusReward, watchAds && !DialogCore::WeakMemory());

    for (const Ref<SceneObject>& part : {rewardsObj, claimReward, bonusReward}) {
        if (!part) continue;
        // Tweens left from an earlier level would fight the new ones, so they go before the part
        // is flattened to zero height.
        Tweens::KillAll(*part);
        part->SetLocalScale({1, 0});
    }
    if (unlockText) {
        Tweens::KillAll(unlockText->Object());
        unlockText->SetColor({1, 1, 1, 0});
        // A level that unlocks no song says nothing of new songs.
        unlockText->Object().SetActive(!data.UnlockSongsName.empty());
    }

    if (anim) {
        anim->ClearTrack(0);
        if (anim->Find("appear")) anim->Play(0, "appear");
        if (anim->Find("idle")) anim->Queue(0, "idle", true);
        if (rewardsObj) Tweens::ScaleY(rewardsObj, 1, GrowSeconds).SetDelay(RewardsAt);
    }
    if (unlockText) Tweens::Fade(unlockText, 1, GrowSeconds).SetDelay(UnlockAt);

    for (int k = 0; k < TitleSlots; ++k) {
        const Ref<Label>& title = unlockTitleList[std::size_t(k)];
        if (!title) continue;
        SceneObject& object = title->Object();
        Tweens::KillAll(object);
        // Only x moves; y and z stay as the panel laid them out.
        Vec3 at = object.LocalPosition();
        object.SetLocalPosition({TitleStartX, at.y, at.z});
        // Names past the fourth are not shown: six songs fill four titles, one song leaves three
        // hidden.
        bool shownTitle = k < int(data.UnlockSongsName.size());
        object.SetActive(shownTitle);
        if (!shownTitle) continue;
        title->SetText(data.UnlockSongsName[std::size_t(k)]);
        Tweens::MoveX(title->ObjectRef(), 0, TitleSeconds)
            .SetDelay(FirstTitleAt + TitleStep * float(k))
            .SetEase(Ease::OutQuad);
    }

    if (levelText) levelText->SetText(fmt::format("{}", data.Level));
    for (int k = 0; k < RewardSlots; ++k) {
        auto& box = rewardList[std::size_t(k)];
        // Two rewards fill boxes 0 and 1 and hide 2 and 3.
        if (k < int(data.Rewards.size()))
            box->Show(data.Rewards[std::size_t(k)], false);
        else
            box->Hide();
    }

    for (const Ref<SceneObject>& button : {claimReward, bonusReward})
        if (button) Tweens::ScaleY(button, 1, GrowSeconds).SetDelay(ButtonsAt).SetEase(Ease::OutBack);
}

void LevelUpDialogUI::Claim() {
    if (claimed) return;
    // Stays set until the next level is shown, so a second tap cannot queue a second close.
    claimed = true;
    DialogCore::PlaySound("Sounds/claim");
    TimerHelper::SetTimer(Guard(this,
                                [this] {
                                    // A copy is called, so the running callable outlives any
                                    // change to closeDialog during the call.
                                    if (Action close = closeDialog) close();
                                }),
                          ClaimDelay);
}

void LevelUpDialogUI::Bonus() {
    // The bonus leaves `claimed` alone, so the claim still works after it.
    if (claimed) return;
    if (auto watch = watchAds) watch(bonusReward, data);
}

}  // namespace Quenvar::Music
