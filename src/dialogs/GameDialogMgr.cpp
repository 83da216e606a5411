/*
 * Keeps the dialog objects in a map that owns them, and what was opened in a stack of plain
 * pointers into that map. Each Open method looks up its dialog, shows it and then pushes it; the
 * back key trims hidden entries from the top and closes the first dialog that shows, by that
 * dialog's back rule. Two action slots hold what the cancel rules run. They belong to the manager,
 * not to a stack entry, so the latest action set is the one that counts.
 */
#include "dialogs/GameDialogMgr.h"

#include "dialogs/AdsDialog.h"
#include "dialogs/AlbumDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/CollectionInfoDialog.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/DailyDialog.h"
#include "dialogs/InfoDialog.h"
#include "dialogs/LanguageDialog.h"
#include "dialogs/LevelUpDialog.h"
#include "dialogs/LuckyDialog.h"
#include "dialogs/LuckyDialogResult.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/PlayBuyDialog.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/RateDialog.h"
#include "dialogs/RetryDialog.h"
#include "dialogs/ReviveDialog.h"
#include "dialogs/UploadDialog.h"
#include "dialogs/WheelDialog.h"
#include "engine/Shared.h"

namespace Quenvar::Music {

GameDialogMgr& GameDialogMgr::GetInstance() {
    return Shared<GameDialogMgr>();
}

// StoreDialog gets no object here, so for that type GetInstanceDialog gives null and PushDialog
// does nothing until Register is called for it.
GameDialogMgr::GameDialogMgr() {
    // One object per type, each registered here as it is built.
    Register(DialogType::CongratulationDialog, std::make_unique<CongratulationDialog>());
    Register(DialogType::ConfirmDialog, std::make_unique<ConfirmDialog>());
    Register(DialogType::BuyLifeDialog, std::make_unique<BuyLifeDialog>());
    Register(DialogType::PlayBuyDialog, std::make_unique<PlayBuyDialog>());
    Register(DialogType::RateDialog, std::make_unique<RateDialog>());
    Register(DialogType::DailyDialog, std::make_unique<DailyDialog>());
    Register(DialogType::InfoDialog, std::make_unique<InfoDialog>());
    Register(DialogType::LanguageDialog, std::make_unique<LanguageDialog>());
    Register(DialogType::WheelDialog, std::make_unique<WheelDialog>());
    Register(DialogType::CollectionInfoDialog, std::make_unique<CollectionInfoDialog>());
    // The same class serves two types through two objects, so each type keeps its own state and
    // its own place on the stack. OptionDialog is used the same way below.
    Register(DialogType::YoutubeInfoDialog, std::make_unique<CollectionInfoDialog>());
    Register(DialogType::LibraryOptionDialog, std::make_unique<OptionDialog>());
    Register(DialogType::YoutubeOptionDialog, std::make_unique<OptionDialog>());
    Register(DialogType::ProgressDialog, std::make_unique<ProgressDialog>());
    Register(DialogType::UploadDialog, std::make_unique<UploadDialog>());
    Register(DialogType::AlbumDialog, std::make_unique<AlbumDialog>());
    Register(DialogType::AdsDialog, std::make_unique<AdsDialog>());
    Register(DialogType::LevelUpDialog, std::make_unique<LevelUpDialog>());
    Register(DialogType::RetryDialog, std::make_unique<RetryDialog>());
    Register(DialogType::ReviveDialog, std::make_unique<ReviveDialog>());
    Register(DialogType::LuckyDialog, std::make_unique<LuckyDialog>());
    Register(DialogType::LuckyDialogResult, std::make_unique<LuckyDialogResult>());
}

GameDialogMgr::~GameDialogMgr() = default;

void GameDialogMgr::Register(DialogType type, std::unique_ptr<DialogBase> dialog) {
    // Assigning destroys the object registered before. The stack does not own its entries, so the
    // replaced dialog must not be on it at that moment.
    dialogDic[type] = std::move(dialog);
}

DialogBase* GameDialogMgr::GetInstanceDialog(DialogType type) const {
    // A lookup by find leaves the map as it was, where indexing would add a null entry for an
    // unknown type.
    auto found = dialogDic.find(type);
    return found == dialogDic.end() ? nullptr : found->second.get();
}

void GameDialogMgr::PushDialog(DialogType type) {
    // A dialog opened twice gets two entries for one object. Once it hides, both count as hidden
    // and both are dropped when the top is next trimmed.
    if (DialogBase* dialog = GetInstanceDialog(type)) dialogStack.push_back(dialog);
}

// Trims while it looks. With the album showing and two hidden dialogs above it, both are popped
// and the album is returned; with nothing showing, the stack ends up empty.
DialogBase* GameDialogMgr::GetCurrentDialog() {
    while (!dialogStack.empty()) {
        if (dialogStack.back()->IsShowing()) return dialogStack.back();
        dialogStack.pop_back();
    }
    return nullptr;
}

void GameDialogMgr::CloseDialog() {
    if (dialogStack.empty()) return;
    DialogBase* top = dialogStack.back();
    switch (top->OnBack()) {
        // Returns before any pop, so the entry keeps its place and the next back key asks it
        // again.
        case DialogBase::BackRule::Ignore: return;
        case DialogBase::BackRule::CancelProcess:
            // Popped before the action runs: a dialog that the action opens then lands on top of
            // the stack and is not the one taken off by this pop.
            dialogStack.pop_back();
            Run(cancelProcessCallback);
            break;
        case DialogBase::BackRule::CancelRetry:
            dialogStack.pop_back();
            Run(cancelRetryCallback);
            break;
        case DialogBase::BackRule::Hide:
            dialogStack.pop_back();
            // Called even if the top is already hidden, as may happen when CloseDialog is called
            // directly; HandleBack trims such entries first.
            top->HideDialog();
            break;
    }
    while (!dialogStack.empty() && !dialogStack.back()->IsShowing()) dialogStack.pop_back();
}

void GameDialogMgr::CloseAllDialog() {
    // A dialog's hiding may run an action that opens another; that one is pushed and closed in turn.
    while (!dialogStack.empty()) {
        DialogBase* dialog = dialogStack.back();
        // Taken off before it is hidden, so that an entry pushed by the hiding is the next one
        // handled and is not lost to this pop.
        dialogStack.pop_back();
        // Back rules and cancel actions play no part here, so a dialog that ignores the back key
        // goes too. A dialog stacked twice is hidden once, as its second entry finds it no longer
        // showing.
        if (dialog->IsShowing()) dialog->HideDialog();
    }
}

bool GameDialogMgr::HandleBack() {
    // The trimming leaves the dialog found here on top, which is the entry that CloseDialog works
    // on.
    DialogBase* current = GetCurrentDialog();
    if (!current) return false;
    // Comes before the back rule is read, so a dialog that answers Ignore gets this call as well.
    current->BeforeBackKey();
    CloseDialog();
    // The key counts as used even when the dialog ignored it; otherwise the screen behind would
    // act on it while the dialog stays up.
    return true;
}

void GameDialogMgr::Run(const Action& action) {
    // The copy keeps the function alive while it runs, even if it puts a new action in the slot it
    // came from. An empty slot runs nothing, and a used slot keeps its action until it is set
    // again.
    if (Action running = action) running();
}

void GameDialogMgr::OpenNormalDialog(DialogType type, const DialogParam& param) {
    DialogBase* dialog = GetInstanceDialog(type);
    if (!dialog) return;
    // A dialog that keeps the base's empty ShowDialog is still pushed, but while it does not show,
    // its entry goes at the next trimming.
    dialog->ShowDialog(param);
    PushDialog(type);
}

void GameDialogMgr::OpenCongratulationDialog(std::string titleKey, std::string contentKey, TextParams param,
                                             Action callback, bool hideToCallAction, std::string txt) {
    // The dialog takes the button text before the flag, the reverse of this method's own order.
    if (auto* dialog = GetInstanceDialog<CongratulationDialog>(DialogType::CongratulationDialog))
        dialog->ShowCongratulationDialog(std::move(titleKey), std::move(contentKey), std::move(param),
                                         std::move(callback), std::move(txt), hideToCallAction);
    // The push looks the type up without a class. If Register has put in a dialog of another
    // class, the typed lookup above gives null and shows nothing, yet that object is still pushed.
    PushDialog(DialogType::CongratulationDialog);
}

void GameDialogMgr::OpenConfirmDialog(std::string titleKey, std::string contentKey, TextParams param,
                                      std::string leftBtnKey, std::string rightBtnKey, Action yesAction,
                                      Action noAction, bool hideCallCancel) {
    if (auto* dialog = GetInstanceDialog<ConfirmDialog>(DialogType::ConfirmDialog))
        dialog->ShowConfirmDialog(std::move(titleKey), std::move(contentKey), std::move(param),
                                  std::move(leftBtnKey), std::move(rightBtnKey), std::move(yesAction),
                                  std::move(noAction), hideCallCancel);
    PushDialog(DialogType::ConfirmDialog);
}

void GameDialogMgr::OpenInfoDialog(ISettingTabUICallback* callback) {
    // The pointer is passed on and not kept by the manager, which takes no ownership of it.
    if (auto* dialog = GetInstanceDialog<InfoDialog>(DialogType::InfoDialog))
        dialog->ShowInfoDialog(callback);
    PushDialog(DialogType::InfoDialog);
}

void GameDialogMgr::OpenLanguageDialog(ISettingTabUICallback* callback) {
    if (auto* dialog = GetInstanceDialog<LanguageDialog>(DialogType::LanguageDialog))
        dialog->ShowLanguageDialog(callback);
    PushDialog(DialogType::LanguageDialog);
}

void GameDialogMgr::OpenBuyLifeDialog(Action yesCallback, Action noCallback) {
    if (auto* dialog = GetInstanceDialog<BuyLifeDialog>(DialogType::BuyLifeDialog))
        dialog->ShowBuyLifeDialog(std::move(yesCallback), std::move(noCallback));
    PushDialog(DialogType::BuyLifeDialog);
}

void GameDialogMgr::OpenPlayBuyDialog(std::string titleKey, std::string contentKey, TextParams param,
                                      bool bType, Data::SongUnlockType typeUnlock, Data::CostType costType,
                                      float costValue, Action yesCallback, Action noCallback) {
    if (auto* dialog = GetInstanceDialog<PlayBuyDialog>(DialogType::PlayBuyDialog))
        dialog->ShowPlayBuyDialog(std::move(titleKey), std::move(contentKey), std::move(param), bType,
                                  typeUnlock, costType, costValue, std::move(yesCallback),
                                  std::move(noCallback));
    PushDialog(DialogType::PlayBuyDialog);
}

void GameDialogMgr::OpenLibraryOptionDialog(std::shared_ptr<LibrarySongModel> model, Vec3 pos, bool showTop) {
    // The model is shared, not copied: the popup gets the same object that the caller holds.
    if (auto* dialog = GetInstanceDialog<OptionDialog>(DialogType::LibraryOptionDialog))
        dialog->ShowOptionDialog(std::move(model), pos, showTop);
    PushDialog(DialogType::LibraryOptionDialog);
}

void GameDialogMgr::OpenYoutubeOptionDialog(std::shared_ptr<YoutubeVideoModel> model, Vec3 pos,
                                            bool showTop) {
    if (auto* dialog = GetInstanceDialog<OptionDialog>(DialogType::YoutubeOptionDialog))
        dialog->ShowOptionDialog(std::move(model), pos, showTop);
    PushDialog(DialogType::YoutubeOptionDialog);
}

void GameDialogMgr::OpenProgressDialog(Action processCallback, Action cancelCallback, int typeDialog) {
    // Copied, because the action is needed twice: in the slot for the back key and in the dialog
    // itself. It must come before the call below, which moves cancelCallback away.
    cancelProcessCallback = cancelCallback;
    if (auto* dialog = GetInstanceDialog<ProgressDialog>(DialogType::ProgressDialog))
        dialog->ShowProgressDialog(std::move(processCallback), std::move(cancelCallback), typeDialog);
    PushDialog(DialogType::ProgressDialog);
}

void GameDialogMgr::OpenUploadDialog(
    std::function<void(const Data::LibrarySongData&)> uploadSuccessCallback) {
    if (auto* dialog = GetInstanceDialog<UploadDialog>(DialogType::UploadDialog))
        dialog->ShowUploadDialog(std::move(uploadSuccessCallback));
    PushDialog(DialogType::UploadDialog);
}

void GameDialogMgr::OpenAlbumDialog(std::shared_ptr<AlbumItemModel> model) {
    if (auto* dialog = GetInstanceDialog<AlbumDialog>(DialogType::AlbumDialog))
        dialog->ShowAlbumDialog(std::move(model));
    PushDialog(DialogType::AlbumDialog);
}

void GameDialogMgr::OpenRetryDialog(IGamePlaySysCallback* callback, int tempAddNote, bool levelRetryEveryTime,
                                    Action cancelRetry) {
    // Moved, since the dialog is not given this action; the back key reaches it through the slot.
    // The retry, revive and lucky dialogs share that slot, so opening a revive over a retry
    // replaces the retry's action too. An empty action leaves the back key with nothing to run.
    cancelRetryCallback = std::move(cancelRetry);
    if (auto* dialog = GetInstanceDialog<RetryDialog>(DialogType::RetryDialog))
        dialog->ShowRetryDialog(callback, tempAddNote, levelRetryEveryTime);
    PushDialog(DialogType::RetryDialog);
}

void GameDialogMgr::OpenReviveDialog(IGamePlaySysCallback* callback, int tempAddNote,
                                     bool levelRetryEveryTime, int iStar, int iNodeCount, bool isCrown,
                                     Action cancelRetry) {
    cancelRetryCallback = std::move(cancelRetry);
    if (auto* dialog = GetInstanceDialog<ReviveDialog>(DialogType::ReviveDialog))
        dialog->ShowReviveDialog(callback, tempAddNote, levelRetryEveryTime, iStar, iNodeCount, isCrown);
    PushDialog(DialogType::ReviveDialog);
}

void GameDialogMgr::OpenLuckyDialog(IGamePlaySysCallback* callback, IHomeTabUICallback* callbackHome,
                                    bool reward, int value, Action cancelRetry) {
    cancelRetryCallback = std::move(cancelRetry);
    if (auto* dialog = GetInstanceDialog<LuckyDialog>(DialogType::LuckyDialog))
        dialog->ShowLuckyDialog(callback, callbackHome, reward, value);
    PushDialog(DialogType::LuckyDialog);
}

void GameDialogMgr::OpenLuckyDialogResult(int value, Action callback) {
    // Leaves the second-chance slot alone, so what OpenLuckyDialog stored there stays in force
    // while the result shows.
    if (auto* dialog = GetInstanceDialog<LuckyDialogResult>(DialogType::LuckyDialogResult))
        dialog->ShowLuckyDialogResult(value, std::move(callback));
    PushDialog(DialogType::LuckyDialogResult);
}

}  // namespace Quenvar::Music
