/*
 * Drives the widgets of a progress view through a waiting tip with running dots, a bar with its
 * percentage, and a result tip. ShowDialog clears the state of the previous run and enters the
 * waiting tip through SetContentTip. UpdateProgress then adds the bar beside that tip, until a
 * result tip sets `canceled`. One timer moves the dots and another hides the result tip; the
 * destructor stops both.
 */
#include "dialogs/ProgressDialogUI.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/services/TimerHelper.h"
#include "core/widgets/LocalisedText.h"
#include "dialogs/DialogType.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

/// The video variant's root, whose result tip goes by itself.
constexpr std::string_view SelfHidingRoot = "ProgressDialog";

/// The waiting text without the ellipsis that it may end with: the running dots stand for it.
std::string WithoutEllipsis(std::string_view text) {
    // At most one ending is cut: "Wait..." becomes "Wait", which Tick then shows as "Wait.",
    // "Wait.." and "Wait...".
    for (std::string_view ellipsis : {"\u2026", "..."})
        if (text.ends_with(ellipsis)) return std::string(text.substr(0, text.size() - ellipsis.size()));
    return std::string(text);
}

}  // namespace

ProgressDialogUI::ProgressDialogUI(Ref<SceneObject> root) : DialogView(root, Fit::Screen) {
    percentageText = Find<Label>("PercentageText");
    slider = Find<UiImage>("ProgressBar");
    titleText = FindText("Title");
    progressBG = FindObject("ProgressBG");
    contentTip0 = Find<Label>("ContentTip0");
    contentTip1 = FindText("ContentTip1");
    tip0Object = FindObject("ContentTip0");
    tip1Object = FindObject("ContentTip1");
    btnText = FindText("BtnText");
    auto cancel = [this] {
        // The action is copied before it runs, because it may call SetContentTip and so replace
        // `cancelCallback` while it is still running.
        if (Action action = cancelCallback) action();
    };
    OnClick("CancelBtn", cancel);
    OnClick("CloseBtn", cancel);
}

ProgressDialogUI::~ProgressDialogUI() {
    KillTimer();
    TimerHelper::KillTimer(hideTimerID);
}

int ProgressDialogUI::Percentage(float p) {
    double v = 100.0 * double(p);
    // As a float's conversion to a 32-bit integer gives for what does not fit: the smallest one.
    int n = std::isfinite(v) && std::abs(v) < 2147483647.0 ? int(v) : std::numeric_limits<int>::min();
    // The cast drops the fraction, and one is added only when more than 0.8 was dropped: 0.425
    // shows 42, while 0.429 shows 43. A float stored just below its percent, such as 0.29f, still
    // shows 29.
    return std::abs(v - double(n)) > 0.8 ? n + 1 : n;
}

void ProgressDialogUI::ShowDialog(Action callback) {
    tempTips.clear();
    canceled = false;
    // A hide still pending from an earlier result tip would close the view that is being opened.
    TimerHelper::KillTimer(hideTimerID);
    hideTimerID = -1;
    Show(true);
    SetContentTip(0, "make_level_process_title", "progress_wait", std::move(callback), {});
}

void ProgressDialogUI::UpdateProgress(float p) {
    // Work may go on reporting after the result tip is up; a late report would otherwise put the
    // bar and the waiting tip back.
    if (canceled) return;
    SetShown(tip0Object, true);
    SetShown(tip1Object, false);
    SetShown(progressBG, true);
    if (slider) slider->SetFillAmount(p);
    if (percentageText) percentageText->SetText(fmt::format("{}%", Percentage(p)));
}

void ProgressDialogUI::SetContentTip(int type, const std::string& titleKey, const std::string& contentKey,
                                     Action closeCallback, const std::vector<std::string>& param) {
    cancelCallback = std::move(closeCallback);
    SetShown(progressBG, false);
    SetShown(tip0Object, type == 0);
    SetShown(tip1Object, type == 1);
    if (titleText) titleText->SetKey(titleKey);
    // `timerID` holds a single timer, so the dots of an earlier tip must stop before others start.
    KillTimer();
    if (type == 0) {
        if (btnText) btnText->SetKey("confirm_cancel");
        if (contentTip0) contentTip0->SetText(WithoutEllipsis(LocalisedText::Lookup(contentKey)));
        timerID =
            TimerHelper::SetRepeatTimer(Guard(this, [this, contentKey] { Tick(contentKey); }), DotSeconds);
        return;
    }
    if (btnText) btnText->SetKey("OK");
    GameDialogMgr& manager = GameDialogMgr::GetInstance();
    manager.PushDialog(DialogType::ProgressDialog);
    // The back key goes through the manager, so it is given the same action that the buttons now
    // run.
    manager.SetCancelProcessCallback(cancelCallback);
    canceled = true;
    if (contentTip1) contentTip1->SetKey(contentKey, param);
    if (Root() && Root()->Name() == SelfHidingRoot)
        hideTimerID = TimerHelper::SetTimer(Guard(this, [this] { HideDialog(); }), ResultSeconds);
}

void ProgressDialogUI::Tick(const std::string& contentKey) {
    // Once the tip is gone or hidden the timer ends itself; only SetContentTip with type 0 starts
    // it again.
    if (!contentTip0 || !tip0Object || !tip0Object->ActiveInHierarchy()) {
        KillTimer();
        return;
    }
    tempTips += ".";
    contentTip0->SetText(WithoutEllipsis(LocalisedText::Lookup(contentKey)) + tempTips);
    // Cleared after the text was set, so three dots stay for a full step and the next tick shows
    // one.
    if (tempTips == "...") tempTips.clear();
}

void ProgressDialogUI::KillTimer() {
    TimerHelper::KillTimer(timerID);
    timerID = -1;
}

void ProgressDialogUI::HideDialog() {
    KillTimer();
    Show(false);
}

}  // namespace Quenvar::Music
