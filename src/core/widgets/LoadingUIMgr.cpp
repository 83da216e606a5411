#include "core/widgets/LoadingUIMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/services/TimerHelper.h"
#include "core/widgets/TextLocaliserUI.h"
#include "engine/Shared.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasScaler.h"

namespace Quenvar::Music {
namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr float BlankToBlack = 0.5f;
constexpr float BlankToWhite = 1.0f;
/// Floating-point steps of 0.1 land a hair either side of whole tenths.
constexpr float StepSlack = 1e-4f;

/// The whole percent of a progress from 0 to 1. A progress that is a whole percent in decimal (0.29) is
/// a hair below it in binary, and must still show that percent.
int WholePercent(float progress) {
    if (!(progress > 0)) return 0;
    return int(std::floor(double(std::min(progress, 1.0f)) * 100 + 1e-3));
}

}  // namespace

LoadingUIMgr& LoadingUIMgr::GetInstance() {
    return Shared<LoadingUIMgr>();
}

void LoadingUIMgr::CreateUI() {
    Ref<SceneObject> parent =
        QGameCore::Exists() ? QGameCore::GetInstance().GetUIParentGO() : Ref<SceneObject>();
    loadingUI = PubMethod::GetInstanceGObyPath(Prefab, parent);
    if (!loadingUI) return;
    background = QGCommonFunc::GetComponentByName<UiImage>(loadingUI, "Background");
    loadingInfo = QGCommonFunc::GetGameObjectByName(loadingUI, "LoadingInfo");
    loadingText = QGCommonFunc::GetComponentByName<Label>(loadingInfo, "LoadingText");
    loadingTips = QGCommonFunc::GetComponentByName<TextLocaliserUI>(loadingUI, "LoadingTips");
    canvas = loadingUI->Get<Canvas>();
    loadingPercent = QGCommonFunc::GetComponentByName<Label>(loadingInfo, "LoadingPercent");
    loadingIcon = QGCommonFunc::GetGameObjectByName(loadingInfo, "LoadingIcon");
    loadingUI->SetActive(true);
    if (auto scaler = loadingUI->Get<CanvasScaler>()) PubMethod::FixResolutionCanvas(*scaler);
    if (loadingText) {
        // The word stands still while its dots come and go: the label starts where the bare word,
        // centred, would.
        loadingText->SetText(LoadingWord);
        RectTransform& rect = loadingText->Transform();
        rect.SetPivot({0, rect.Pivot().y});
        rect.SetAnchoredPosition({-loadingText->PreferredWidth() / 2, rect.AnchoredPosition().y});
    }
}

void LoadingUIMgr::RealDestroy() {
    KillTimer();
    CancelPendingHide();
    if (loadingUI) loadingUI->Destroy();
    loadingUI = {};
    active = false;
}

void LoadingUIMgr::ShowLoading(bool show, int order, bool force) {
    // An overlay lost with its scene is built afresh, as if it had never been shown.
    if (!loadingUI) active = false;
    if (show && !active) {
        // A blank background may have hidden the tip and left the background dark.
        if (RaiseOverlay(true)) {
            if (background) background->SetColor(Color::White());
            if (loadingPercent) loadingPercent->Object().SetActive(false);
            if (loadingText) loadingText->SetText(LoadingWord);
        }
        curProgress = 0;
        changeLoadingTextTime = 0;
    }
    active = show;
    UpdateLoading();
    if (!loadingUI) return;
    if (show) {
        if (canvas) canvas->SetSortOrder(order);
        StartTimer();
        return;
    }
    if (!loadingUI->ActiveInHierarchy()) return;
    if (force) loadingUI->SetActive(false);
    KillTimer();
    CancelPendingHide();
    pendingHide = Routines::Start(this, HideAfterTwoFrames(this));
}

bool LoadingUIMgr::RaiseOverlay(bool withInfo) {
    if (!loadingUI) CreateUI();
    // The choice made here: a show cancels a hide still waiting for its frames.
    CancelPendingHide();
    if (!loadingUI) return false;
    loadingUI->SetActive(true);
    if (loadingInfo) loadingInfo->SetActive(withInfo);
    if (loadingTips) loadingTips->Object().SetActive(withInfo);
    if (background) Tweens::KillAll(background->Object());
    return true;
}

Routine LoadingUIMgr::HideAfterTwoFrames(LoadingUIMgr* self) {
    co_await NextFrame{};
    co_await NextFrame{};
    self->pendingHide = 0;
    if (self->loadingUI) self->loadingUI->SetActive(false);
    if (self->loadingTips) self->loadingTips->SetKey("");
}

void LoadingUIMgr::CancelPendingHide() {
    if (pendingHide) Routines::Stop(pendingHide);
    pendingHide = 0;
}

void LoadingUIMgr::StartTimer() {
    KillTimer();
    timerID = TimerHelper::SetRepeatTimer(Guard(this, [this] { UpdateLoading(); }), TimerPeriod);
}

void LoadingUIMgr::KillTimer() {
    if (timerID != -1) TimerHelper::KillTimer(timerID);
    timerID = -1;
}

void LoadingUIMgr::ShowBlankBg(bool show, int order) {
    if (!loadingUI) active = false;
    if (show && !active) {
        if (RaiseOverlay(false)) {
            if (background) {
                auto& fade = Tweens::Sequence(background);
                fade.Append(Tweens::Colour(background, Black, BlankToBlack))
                    .Append(Tweens::Colour(background, Color::White(), BlankToWhite));
                fade.SetTarget(Tweens::KeyOf(*background));
            }
        }
    }
    active = show;
    if (!loadingUI) return;
    if (show) {
        if (canvas) canvas->SetSortOrder(order);
        return;
    }
    if (background) Tweens::KillAll(background->Object());
    KillTimer();
    CancelPendingHide();
    loadingUI->SetActive(false);
}

void LoadingUIMgr::SetLoadingTips(std::string_view tipKey, std::vector<std::string> param) {
    if (!loadingUI || !active || !loadingTips) return;
    loadingTips->SetKey(tipKey, std::move(param));
}

void LoadingUIMgr::SetLoadingProgress(float progress) {
    if (loadingPercent) loadingPercent->Object().SetActive(true);
    curProgress = progress;
    UpdateLoading();
}

void LoadingUIMgr::UpdateLoading() {
    if (!loadingUI) return;
    changeLoadingTextTime += TimerPeriod;
    if (loadingIcon) {
        // About three degrees a step, a little less or more with the turn: the quaternion's z is
        // sin(angle / 2).
        float degrees = loadingIcon->LocalRotation();
        float z = std::sin(degrees * std::numbers::pi_v<float> / 360);
        loadingIcon->SetLocalRotation(std::fmod(degrees + z - IconTurn, 720.0f));
    }
    if (changeLoadingTextTime >= TextStepSeconds - StepSlack) {
        changeLoadingTextTime = 0;
        if (loadingText) {
            const std::string& now = loadingText->Text();
            loadingText->SetText(now == FullDots ? std::string(LoadingWord) : now + ".");
        }
    }
    if (loadingPercent) loadingPercent->SetText(fmt::format("{}%", WholePercent(curProgress)));
}

}  // namespace Quenvar::Music
