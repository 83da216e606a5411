#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/CostType.h"
#include "data/tables/SongUnlockType.h"
#include "dialogs/DialogBase.h"
#include "dialogs/DialogType.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

class IGamePlaySysCallback;
class IHomeTabUICallback;
class ISettingTabUICallback;
struct AlbumItemModel;
struct LibrarySongModel;
struct YoutubeVideoModel;
namespace Data {
struct LibrarySongData;
}

/// Holds every dialog of the game, one object per type for the life of the program, and opens them over
/// whatever screen asks. It stacks what it opened, so that the back key closes the most recent dialog
/// that still shows, and it closes everything when the screen changes.
///
/// A dialog's own buttons hide its view without telling the manager; a hidden entry stays on the stack
/// until the manager next looks at the top, and is dropped then.
class GameDialogMgr {
public:
    using TextParams = std::vector<std::string>;

    /// The manager of this run, made on first use with all its dialogs (no view is built yet).
    static GameDialogMgr& GetInstance();

    GameDialogMgr();
    GameDialogMgr(const GameDialogMgr&) = delete;
    ~GameDialogMgr();

    /// The dialog object of that type, or null for a type that has none. Builds nothing, pushes nothing.
    DialogBase* GetInstanceDialog(DialogType type) const;
    template <class T>
    T* GetInstanceDialog(DialogType type) const {
        return dynamic_cast<T*>(GetInstanceDialog(type));
    }
    /// Puts the type's dialog on top of the stack; a type with no dialog is ignored.
    void PushDialog(DialogType type);
    /// The top dialog that still shows, after dropping the hidden ones above it; null when none shows.
    DialogBase* GetCurrentDialog();
    /// Closes the top entry, shown or not, by its back rule, then drops the hidden entries below it.
    void CloseDialog();
    /// Drops every entry and hides those that show: a screen switch leaves no dialog behind.
    void CloseAllDialog();
    /// The back key: closes the top dialog that shows. False when none shows, so the screen may act.
    bool HandleBack();

    /// What the back key runs for an open progress dialog, and for an open second-chance dialog.
    void SetCancelProcessCallback(Action action) { cancelProcessCallback = std::move(action); }
    void SetCancelRetryCallback(Action action) { cancelRetryCallback = std::move(action); }

    // Opening. Each shows its dialog with the arguments as given, then pushes it.
    /// Opens a dialog that takes a map of values; nothing at all for a type with no dialog.
    void OpenNormalDialog(DialogType type, const DialogParam& param = {});
    /// The one-button notice. `txt` is the button's own text, not a key; `hideToCallAction` makes the
    /// back key run `callback` too.
    void OpenCongratulationDialog(std::string titleKey, std::string contentKey, TextParams param,
                                  Action callback, bool hideToCallAction = false, std::string txt = "OK");
    /// The two-button question: the left button is "no", the right one "yes". `hideCallCancel` makes the
    /// back key run `noAction` too.
    void OpenConfirmDialog(std::string titleKey, std::string contentKey, TextParams param,
                           std::string leftBtnKey, std::string rightBtnKey, Action yesAction, Action noAction,
                           bool hideCallCancel);
    /// The profile panel, and the language panel, which tells `callback` (the menu) of each change.
    void OpenInfoDialog(ISettingTabUICallback* callback);
    void OpenLanguageDialog(ISettingTabUICallback* callback);
    /// The offer of lives for gold when a restart lacks them; `noCallback` leads to the store.
    void OpenBuyLifeDialog(Action yesCallback, Action noCallback);
    /// The price of something to buy before playing it.
    void OpenPlayBuyDialog(std::string titleKey, std::string contentKey, TextParams param, bool bType,
                           Data::SongUnlockType typeUnlock, Data::CostType costType, float costValue,
                           Action yesCallback, Action noCallback);

    /// A song row's option popup at `pos` (interface space), opening downward with `showTop`; a null model
    /// only builds and places it.
    void OpenLibraryOptionDialog(std::shared_ptr<LibrarySongModel> model, Vec3 pos, bool showTop);
    void OpenYoutubeOptionDialog(std::shared_ptr<YoutubeVideoModel> model, Vec3 pos, bool showTop);
    /// The progress of a level being made, in the video (0) or device-song (any other) look; the back key
    /// then runs `cancelCallback`, and `processCallback` starts the work.
    void OpenProgressDialog(Action processCallback, Action cancelCallback, int typeDialog);
    /// The list of the device's songs, to make a level from one; `uploadSuccessCallback` gets the new song.
    void OpenUploadDialog(std::function<void(const Data::LibrarySongData&)> uploadSuccessCallback);
    /// One album's songs to preview, and its price.
    void OpenAlbumDialog(std::shared_ptr<AlbumItemModel> model);
    /// The second chances around a run. Each keeps `cancelRetryCallback` first, for the back key.
    void OpenRetryDialog(IGamePlaySysCallback* callback, int tempAddNote, bool levelRetryEveryTime,
                         Action cancelRetryCallback);
    void OpenReviveDialog(IGamePlaySysCallback* callback, int tempAddNote, bool levelRetryEveryTime,
                          int iStar, int iNodeCount, bool isCrown, Action cancelRetryCallback);
    /// The lucky box, reporting to the play screen when `callback` is given, else to the Home tab.
    void OpenLuckyDialog(IGamePlaySysCallback* callback, IHomeTabUICallback* callbackHome, bool reward,
                         int value, Action cancelRetryCallback);
    /// The opened lucky box for a few seconds; `callback` runs as it goes.
    void OpenLuckyDialogResult(int value, Action callback);

    /// Entries bottom first, for tests and tools.
    const std::vector<DialogBase*>& Stack() const { return dialogStack; }

    /// Makes `dialog` the one object of its type, in place of any before it.
    void Register(DialogType type, std::unique_ptr<DialogBase> dialog);

private:
    /// Runs an action from the manager's own slots, kept aside first: it may set them again.
    static void Run(const Action& action);

    std::map<DialogType, std::unique_ptr<DialogBase>> dialogDic;
    /// Top last; one dialog may stand in it more than once.
    std::vector<DialogBase*> dialogStack;
    Action cancelProcessCallback;
    Action cancelRetryCallback;
};

}  // namespace Quenvar::Music
