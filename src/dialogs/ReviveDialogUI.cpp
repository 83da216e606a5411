/*
 * Fills the revive view with the seconds left, the price on the condition button, the stars or
 * crowns and the note result. The buttons only run the actions handed to the constructor, so the
 * choice is handled by the owner. SetData takes its text pattern from one label and writes to
 * another, so the pattern survives repeated calls.
 */
#include "dialogs/ReviveDialogUI.h"

#include <fmt/format.h>

#include "core/services/PubMethodTemplates.h"
#include "core/widgets/LocalisedText.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

ReviveDialogUI::ReviveDialogUI(Ref<SceneObject> root, Action watch, Action close, Action condition)
    : DialogView(root, Fit::None) {
    coolDownText = Find<Label>("AdsCoolDown");
    watchAdsBtn = FindObject("WatchAdsButton");
    closeBtn = FindObject("CloseBtn");
    // Names run from Star0 for as many children as the grid has, so an index in `starList` equals
    // the number in the name.
    if (auto grid = FindObject("StarGrid"))
        for (std::size_t i = 0; i < grid->Children().size(); ++i)
            starList.push_back(FindObject(fmt::format("Star{}", i)));
    nodeText = Find<Label>("TextResult");
    textResult = Find<Label>("TextValueResult");
    conditionBtn = FindObject("ConditionPlay");
    if (conditionBtn) {
        conditionIcon = FindIn<UiImage>(conditionBtn, "ConditionIcon");
        conditionText = FindIn<Label>(conditionBtn, "ConditionText");
    }
    OnClick("WatchAdsButton", std::move(watch));
    OnClick("CloseBtn", std::move(close));
    OnClick("ConditionPlay", std::move(condition));
}

void ReviveDialogUI::Show(int secondsLeft) {
    SetCoolDown(secondsLeft);
    Show(true);
}

void ReviveDialogUI::SetCoolDown(int secondsLeft) {
    if (coolDownText) coolDownText->SetText(fmt::format("{}", secondsLeft));
}

void ReviveDialogUI::SetCondition(int lifePlay) {
    Data::RewardType kind;
    int price;
    // One life costs 200 of the gold kind, two cost 10 of the other kind and three cost 15. Any
    // other count, 0 included, hides the button and leaves its icon and price untouched.
    switch (lifePlay) {
        case 3: kind = Data::RewardType::RewardType_Diamon, price = 15; break;
        case 2: kind = Data::RewardType::RewardType_Diamon, price = 10; break;
        case 1: kind = Data::RewardType::RewardType_Gold, price = 200; break;
        default: SetShown(conditionBtn, false); return;
    }
    SetShown(conditionBtn, true);
    if (conditionIcon) conditionIcon->SetSprite(PubMethod::GetRewardIcon(kind));
    if (conditionText) conditionText->SetText(fmt::format("{}", price));
}

void ReviveDialogUI::SetData(int iStar, int iNodeCount, bool isCrown) {
    // A negative count is shown as 0 only for crowns with `iStar` above 5: -1 notes with an
    // `iStar` of 6 give 0.
    int notes = iStar > 5 && isCrown && iNodeCount < 0 ? 0 : iNodeCount;
    if (nodeText && textResult)
        nodeText->SetText(LocalisedText::Format(textResult->Text(), std::vector{fmt::format("{}", notes)}));
    // The stars of the first pass, or the crowns of the endless passes after it.
    bool stars = !isCrown && iStar < StarCount + 1;
    for (std::size_t i = 0; i < starList.size(); ++i) {
        const Ref<SceneObject>& entry = starList[i];
        if (!entry) continue;
        // Indexes below StarCount are stars and the rest are crowns. One group is active at a
        // time, and the other is skipped before its "Pass" is touched.
        bool isStar = i < std::size_t(StarCount);
        entry->SetActive(isStar == stars);
        if (isStar != stars) continue;
        auto pass = QGCommonFunc::GetGameObjectByName(entry, "Pass");
        if (!pass) continue;
        // The index is not restarted for crowns, so `iStar` counts across both groups: a value of
        // 7 earns indexes up to 6.
        bool earned = int(i) < iStar;
        pass->SetActive(earned);
        auto anim = pass->Get<ClipPlayer>();
        if (!earned || !anim || !anim->Find("appear")) continue;
        // Drops what an earlier showing of the same view left playing, before "appear" starts and
        // "idle" is queued.
        anim->ClearTracks();
        anim->Play(0, "appear");
        if (anim->Find("idle")) anim->Queue(1, "idle", true, IdleDelay);
    }
}

Ref<SceneObject> ReviveDialogUI::StarEntry(int index) const {
    // Tested before the cast below, which would turn a negative index into a huge one; an index
    // outside the list gives an empty Ref.
    if (index < 0 || index >= int(starList.size())) return {};
    return starList[std::size_t(index)];
}

}  // namespace Quenvar::Music
