/*
 * Runs the star row, the reasons panel and the buttons of the rating popup. A tap goes through
 * SetStar, which holds the value, lights the row and resizes the popup. Five stars are reported to
 * the callback at once, and the rate button reports them together with the reasons. `upSize` and
 * `downSize` record the last resize so that its clip is not replayed, and each showing resets
 * both.
 */
#include "dialogs/RateDialogUI.h"

#include <fmt/format.h>

#include "dialogs/IRateDialogCallback.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace Quenvar::Music {
namespace {

void PlayClip(const Ref<ClipPlayer>& player, std::string_view clip) {
    if (player && player->Find(clip)) player->Play(0, clip, false);
}

}  // namespace

RateDialogUI::RateDialogUI(Ref<SceneObject> root, IRateDialogCallback* callback)
    : DialogView(root), callback(callback) {
    starObj = FindObject("Star");
    for (int star = 1; star <= StarCount; ++star) {
        // Pushed in order, so index k holds star k + 1; SetStar relies on this when it lights the
        // row.
        startList.push_back(QGCommonFunc::GetGameObjectByName(starObj, fmt::format("Star{}", star)));
        QGCommonFunc::AddButtonMsg(startList.back(), true, [this, star] {
            SetStar(star);
            if (star == StarCount && this->callback) this->callback->OnButtonClick(star, {});
        });
    }
    rateBtn = FindObject("RateButton");
    rateDisable = FindObject("RateDisable");
    changeSizeAnim = Find<ClipPlayer>("Popup");
    // The toggles are looked up by the enum's numbers, Toggle0 to Toggle2, so renumbering
    // RateReason would break the lookup. One that is not found stays out of the map.
    for (RateReason reason : {RateReason::BadGameplay, RateReason::BadGraphic, RateReason::BadControl})
        if (auto toggle = Find<Toggle>(fmt::format("Toggle{}", int(reason)))) toggleDic[reason] = toggle;
    otherReason = Find<InputField>("Other");
    OnClick("RateButton", [this] { OnRateBtnClick(); });
    OnClick("RateDisable", [this] { Show(false, -1); });
    OnClick("Close", [this] { Show(false, -1); });
}

void RateDialogUI::Show(bool show, int fromWhere) {
    if (show && fromWhere >= 0) formWhere = fromWhere;
    DialogView::Show(show);
    isShowing = show;
    if (!show) return;
    upSize = false;
    downSize = false;
    PlayClip(changeSizeAnim, "idle");
    for (const Ref<SceneObject>& star : startList)
        if (auto on = QGCommonFunc::GetGameObjectByName(star, "On")) on->SetActive(false);
}

void RateDialogUI::RefreshDialog(int value, bool rated) {
    Show(true, -1);
    // Must follow Show, which turns every star off but leaves `rateValue` alone.
    SetStar(value);
    bool thanked = rated && value == StarCount;
    SetShown(rateBtn, !thanked);
    SetShown(starObj, !thanked);
    SetShown(rateDisable, thanked);
}

void RateDialogUI::Grow(bool up) {
    // Going from two stars to four plays nothing, as the popup has already grown.
    if (up == upSize) return;
    upSize = up;
    downSize = !up;
    PlayClip(changeSizeAnim, up ? "upSize" : "downSize");
}

void RateDialogUI::SetStar(int value) {
    if (value >= 1 && value < StarCount) {
        // Text and ticks are cleared on each such call, even when one low value replaces another.
        if (otherReason) otherReason->SetText("");
        for (auto& [reason, toggle] : toggleDic) toggle->SetIsOn(false);
        Grow(true);
    } else if (value == StarCount && upSize) {
        // Reached only after a lower choice had grown the popup; five stars tapped first leave it
        // small.
        Grow(false);
    }
    rateValue = value;
    // A value of 3 lights indexes 0 to 2, and 0 lights none.
    for (int k = 0; k < int(startList.size()); ++k)
        if (auto on = QGCommonFunc::GetGameObjectByName(startList[std::size_t(k)], "On"))
            on->SetActive(k < value);
}

void RateDialogUI::OnRateBtnClick() {
    if (rateValue < StarCount) {
        Show(false, -1);
        return;
    }
    std::vector<std::string> reasons;
    for (auto& [reason, toggle] : toggleDic)
        if (toggle->IsOn()) reasons.emplace_back(ToString(reason));
    if (otherReason && !otherReason->Text().empty()) reasons.push_back(otherReason->Text());
    if (callback) callback->OnButtonClick(rateValue, reasons);
}

}  // namespace Quenvar::Music
