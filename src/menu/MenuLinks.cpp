#include "menu/MenuLinks.h"

#include "core/app/QGameCore.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/LoadingUIMgr.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/TextLocaliserUI.h"
#include "engine/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music::MenuLinks {
namespace {

Ref<Label> LabelOn(Ref<SceneObject> object) {
    if (!object) return {};
    if (auto label = object->Get<Label>()) return label;
    return object->GetInChildren<Label>(true);
}

}  // namespace

void ShowLoading(bool active, int order) {
    LoadingUIMgr::GetInstance().ShowLoading(active, order, false);
}

void ShowBlankBg(bool active, int order) {
    LoadingUIMgr::GetInstance().ShowBlankBg(active, order);
}

void SetLoadingProgress(float progress) {
    LoadingUIMgr::GetInstance().SetLoadingProgress(progress);
}

bool LoadingActive() {
    return LoadingUIMgr::GetInstance().GetLoadingActive();
}

void AddButtonMsg(Ref<SceneObject> button, Action function, float delayCall, std::string_view audioPath) {
    if (button) QGCommonFunc::AddButtonMsg(button, false, std::move(function), delayCall, audioPath);
}

std::string Localise(std::string_view key, const std::vector<std::string>& param) {
    return LocalisedText::Of(key, param);
}

void SetKey(Ref<SceneObject> labelObject, std::string_view key, std::vector<std::string> param) {
    if (!labelObject) return;
    QGCommonFunc::AddSingleComponent<TextLocaliserUI>(labelObject)->SetKey(key, std::move(param));
}

void ReloadTexts(Ref<SceneObject> root) {
    if (!root) return;
    std::vector<Ref<TextLocaliserUI>> localised;
    root->GetAllInChildren<TextLocaliserUI>(localised);
    for (auto& text : localised) text->Reload();
}

void SetScrollText(Ref<SceneObject> frame, std::string_view text) {
    if (!frame) return;
    if (auto marquee = frame->Get<NewScrollText>()) {
        marquee->SetText(text);
    } else if (auto label = LabelOn(frame)) {
        label->SetText(text);
    }
}

void FitCanvas(Ref<SceneObject> root) {
    if (!root) return;
    if (auto scaler = root->Get<CanvasScaler>()) PubMethod::FixResolutionCanvas(*scaler);
}

void OpenNotice(std::string titleKey, std::string contentKey, std::vector<std::string>, Action) {
    Log::Info("notice {}: {}", titleKey, contentKey);
}

void OpenConfirm(std::string titleKey, std::string contentKey, std::vector<std::string>, std::string,
                 std::string, Action) {
    Log::Info("question {}: {}", titleKey, contentKey);
}

void OpenWheel() {}
void OpenDaily() {}
void OpenWatchAds() {}
void OpenRate(int) {}
void OpenStore(Data::ShopType) {}

bool DialogOpen() {
    return false;
}

bool TopDialogIsStore() {
    return false;
}

void CloseTopDialog() {}

void StartPlay(PlayRequest request) {
    Log::Info("play song {}", request.songID);
}

bool PlayWaitingForStart() {
    return false;
}

void ReleasePlayResources() {}

}  // namespace Quenvar::Music::MenuLinks
