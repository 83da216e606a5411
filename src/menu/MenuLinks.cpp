/*
 * Gives the menu one set of free functions for reaching the loading overlay, localised texts,
 * dialogs and the play system. Most are thin calls on shared singletons, so no state is kept here
 * apart from what those objects hold. Starting a song goes out as a change-of-system event, and
 * the way back runs through the hooks that `InstallPlayHooks` sets. The functions that take a
 * scene object accept a null one and do nothing.
 */
#include "menu/MenuLinks.h"

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/LoadingUIMgr.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/TextLocaliserUI.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "gameplay/GamePlayHooks.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysPara.h"
#include "menu/ISettingTabUICallback.h"
#include "menu/StoreDialog.h"

namespace Quenvar::Music::MenuLinks {
namespace {

/// English and Vietnamese.
constexpr int LanguageCount = 2;

// The object's own label wins over one further down, so a frame that carries text itself is not
// confused with its children.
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

// Goes through the localiser component rather than setting plain text, so `ReloadTexts` can find
// the label later and show the key in a new language.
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

// A scrolling text on the frame itself is preferred, and a plain label on it or below it is the
// fallback. With neither, the text is dropped.
void SetScrollText(Ref<SceneObject> frame, std::string_view text) {
    if (!frame) return;
    if (auto marquee = frame->Get<NewScrollText>()) {
        marquee->SetText(text);
    } else if (auto label = LabelOn(frame)) {
        label->SetText(text);
    }
}

// Only a scaler on the root itself counts; one on a child is not looked for.
void FitCanvas(Ref<SceneObject> root) {
    if (!root) return;
    if (auto scaler = root->Get<CanvasScaler>()) PubMethod::FixResolutionCanvas(*scaler);
}

void OpenNotice(std::string titleKey, std::string contentKey, std::vector<std::string> param,
                Action onClose) {
    GameDialogMgr::GetInstance().OpenCongratulationDialog(std::move(titleKey), std::move(contentKey),
                                                          std::move(param), std::move(onClose), true);
}

void OpenConfirm(std::string titleKey, std::string contentKey, std::vector<std::string> param,
                 std::string leftBtnKey, std::string rightBtnKey, Action yesAction) {
    GameDialogMgr::GetInstance().OpenConfirmDialog(std::move(titleKey), std::move(contentKey),
                                                   std::move(param), std::move(leftBtnKey),
                                                   std::move(rightBtnKey), std::move(yesAction), {}, true);
}

// The `Available` functions for wheel, daily, rate and profile ask whether the dialog is
// registered. The matching `Open` functions make no such test, so callers should ask first.
bool WheelAvailable() {
    return GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::WheelDialog) != nullptr;
}

bool DailyAvailable() {
    return GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::DailyDialog) != nullptr;
}

namespace {

/// The store dialog, registered with the dialog manager on first use: it is the menu's own, sharing the
/// Store tab's page.
StoreDialog& Store() {
    // The manager owns the dialog: the unique pointer is moved in, and the second lookup fetches
    // the pointer to return. Later calls find the same instance, so registration happens once.
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    if (auto* store = dialogs.GetInstanceDialog<StoreDialog>(DialogType::StoreDialog)) return *store;
    dialogs.Register(DialogType::StoreDialog, std::make_unique<StoreDialog>());
    return *dialogs.GetInstanceDialog<StoreDialog>(DialogType::StoreDialog);
}

}  // namespace

// True without condition, since `Store` creates the dialog when it is missing. Asking therefore
// has a side effect: the dialog is registered afterwards.
bool StoreAvailable() {
    Store();
    return true;
}

void OpenWheel() {
    GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::WheelDialog);
}

void OpenDaily() {
    GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::DailyDialog);
}

void OpenWatchAds() {
    GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::AdsDialog);
}

void OpenRate(int fromWhere) {
    GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::RateDialog, {{"fromwhere", fromWhere}});
}

bool RateAvailable() {
    return GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::RateDialog) != nullptr;
}

// The page is chosen before the dialog is pushed, and `Store` guarantees that it is registered by
// then.
void OpenStore(Data::ShopType page) {
    Store().ShowStoreDialog(page);
    GameDialogMgr::GetInstance().PushDialog(DialogType::StoreDialog);
}

bool ProfileAvailable() {
    return GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::InfoDialog) != nullptr;
}

void OpenProfile() {
    GameDialogMgr::GetInstance().OpenInfoDialog(nullptr);
}

void OpenLanguage(ISettingTabUICallback* callback) {
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    // When a language dialog is registered it gets the callback, and this function changes no
    // setting itself.
    if (dialogs.GetInstanceDialog(DialogType::LanguageDialog)) {
        dialogs.OpenLanguageDialog(callback);
        return;
    }
    PreserveSetting& settings = PreserveSetting::GetInstance();
    // Without a dialog, the call steps to the next language and wraps: with two languages, 0
    // becomes 1 and 1 becomes 0. The setting is stored before the callback runs, so labels
    // refreshed by it read the new language.
    settings.SetLanguage((settings.Language() + 1) % LanguageCount);
    if (callback) callback->RefreshGameLanguage();
}

void OpenAlbumDialog(std::shared_ptr<AlbumItemModel> model) {
    GameDialogMgr::GetInstance().OpenAlbumDialog(std::move(model));
}

bool DialogOpen() {
    return GameDialogMgr::GetInstance().GetCurrentDialog() != nullptr;
}

// Looks the store up without registering it. The test on `top` is needed: with no dialog open and
// no store registered, both pointers would be null and compare equal.
bool TopDialogIsStore() {
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    DialogBase* top = dialogs.GetCurrentDialog();
    return top && top == dialogs.GetInstanceDialog(DialogType::StoreDialog);
}

void CloseTopDialog() {
    GameDialogMgr::GetInstance().CloseDialog();
}

// The request is taken by value so that its clip, path, level and video id can be moved into the
// parameters. The constructor takes them by position, so a new field must be added in the matching
// place.
void StartPlay(PlayRequest request) {
    auto para = std::make_shared<GamePlaySysPara>(
        true, request.songID, request.difficultLevel, std::move(request.clip),
        std::move(request.videoClipPath), std::move(request.level), request.unlockLevel,
        std::move(request.vId), request.albumId, GameMode(request.gameMode), GameType(request.gameType),
        request.showLoading, request.duration);
    GameEvent event(EventMainType::ChangeSys, std::move(para));
    QGameCore::GetInstance().GetEventMgr().SendEvent(event);
}

// Reads a static state, so it needs no instance of the play system.
bool PlayWaitingForStart() {
    return GamePlaySys::currentState == GamePlayState::Init;
}

// Does nothing when the core has no play system to return.
void ReleasePlayResources() {
    if (auto play = QGameCore::GetInstance().GetSubSys<GamePlaySys>()) play->DestroyResources();
}

// Writes into the shared current hooks, replacing what these three held before. The lambdas
// capture nothing, so they stay valid after the menu's view is destroyed.
void InstallPlayHooks() {
    GamePlayHooks& hooks = GamePlayHooks::Current();
    // The overlay that the menu put up as the song loaded comes down once the run is built.
    hooks.hideLoading = [](bool loading) {
        // `loading` must match the cover that was raised: true lowers the loading overlay, false
        // the blank background, and the other one is left as it is.
        if (loading) {
            ShowLoading(false, LoadingUIMgr::DefaultOrder);
        } else {
            ShowBlankBg(false, LoadingUIMgr::DefaultOrder);
        }
    };
    hooks.backToMenu = [] { PubMethod::ToMainMenu(false, false, false); };
    hooks.backKey = [] { PubMethod::HandleBackKey(); };
}

}  // namespace Quenvar::Music::MenuLinks
