#include "menu/MenuLinks.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/GameAudioMgr.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/LocalisitionConfigDataMap.h"
#include "engine/Log.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music::MenuLinks {
namespace {

/// Screens taller than this (height over width) keep the reference width; squatter ones its height.
constexpr float TallScreenRatio = 1.77777f;
constexpr float ButtonDebounceSeconds = 0.5f;

bool loadingActive = false;
bool buttonHandled = false;

Ref<Label> LabelOn(Ref<SceneObject> object) {
    if (!object) return {};
    if (auto label = object->Get<Label>()) return label;
    return object->GetInChildren<Label>(true);
}

}  // namespace

void ShowLoading(bool active, int) {
    loadingActive = active;
}

void ShowBlankBg(bool active, int) {
    loadingActive = active;
}

void SetLoadingProgress(float) {}

bool LoadingActive() {
    return loadingActive;
}

void AddButtonMsg(Ref<SceneObject> button, Action function, float delayCall, std::string_view audioPath) {
    if (!button) return;
    auto control = button->Get<Button>();
    if (!control) control = button->Add<Button>();
    control->onClick.RemoveAllListeners();
    control->onClick.AddListener(button, [function = std::move(function), delayCall,
                                          sound = std::string(audioPath), owner = Owner(button)] {
        if (buttonHandled) return;
        buttonHandled = true;
        if (!sound.empty() && QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(sound);
        if (delayCall > 0) {
            Tweens::Call(owner, delayCall, function);
        } else if (function) {
            function();
        }
        Tweens::Call(Owner::Forever(), ButtonDebounceSeconds, [] { buttonHandled = false; });
    });
}

std::string Localise(std::string_view key, const std::vector<std::string>& param) {
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::LocalisitionConfigDataMap>();
    std::string text = table ? table->GetLocalisitionValue(key) : Data::StaticData::GetLocalisitionValue(key);
    if (param.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& value : param) args.push_back(value);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        // A text whose braces do not match its parameters shows as written.
        return text;
    }
}

void SetKey(Ref<SceneObject> labelObject, std::string_view key, std::vector<std::string> param) {
    auto label = LabelOn(labelObject);
    if (!label) return;
    label->SetKey(key);
    label->SetText(Localise(key, param));
}

void ReloadTexts(Ref<SceneObject> root) {
    if (!root) return;
    std::vector<Ref<Label>> labels;
    root->GetAllInChildren<Label>(labels);
    for (auto& label : labels)
        if (!label->Key().empty()) label->SetText(Localise(label->Key()));
}

void SetScrollText(Ref<SceneObject> frame, std::string_view text) {
    if (auto label = LabelOn(frame)) label->SetText(text);
}

void FitCanvas(Ref<SceneObject> root) {
    if (!root) return;
    auto scaler = root->Get<CanvasScaler>();
    if (!scaler) return;
    Host::Size screen = UiSystem::ScreenSize();
    float ratio = screen.width > 0 ? float(screen.height) / float(screen.width) : TallScreenRatio;
    scaler->SetMatchWidthOrHeight(ratio < TallScreenRatio ? 1.0f : 0.0f);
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
