#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/level/Level.h"
#include "data/tables/ShopType.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

/// What the menu and the navigation helpers ask of the parts of the game around them: the loading
/// overlay, wired buttons, localised and scrolling labels, canvas fitting, the dialogs and the play
/// screen. Each is one call here, so the menu names those parts in this one place.
namespace Quenvar::Music {
class ISettingTabUICallback;
struct AlbumItemModel;
}  // namespace Quenvar::Music

namespace Quenvar::Music::MenuLinks {

// The loading overlay.
/// Shows or hides the overlay at sort order `order`.
void ShowLoading(bool active, int order);
/// Shows or hides the plain background that covers a screen while it builds.
void ShowBlankBg(bool active, int order);
void SetLoadingProgress(float progress);
/// Whether the overlay is meant to be up.
bool LoadingActive();

// Buttons and labels.
inline constexpr std::string_view ButtonClickSound = "Sounds/button_click";
/// Wires the button of `button`: a click plays `audioPath` and runs `function`, at once or `delayCall`
/// seconds later. Clicks on any wired button are ignored for half a second after one is handled.
void AddButtonMsg(Ref<SceneObject> button, Action function, float delayCall = 0,
                  std::string_view audioPath = ButtonClickSound);
/// The text of `key` in the player's language, "{0}", "{1}", … replaced by `param`.
std::string Localise(std::string_view key, const std::vector<std::string>& param = {});
/// Binds the label on `labelObject` to `key` and shows its text.
void SetKey(Ref<SceneObject> labelObject, std::string_view key, std::vector<std::string> param = {});
/// Every shown label under `root` that is bound to a key reads its text again.
void ReloadTexts(Ref<SceneObject> root);
/// Shows `text` in the marquee frame `frame`, which scrolls it when it is too wide.
void SetScrollText(Ref<SceneObject> frame, std::string_view text);
/// Fits the scaler of the top canvas on `root` to the screen's shape.
void FitCanvas(Ref<SceneObject> root);

// Dialogs.
/// The one-button notice; its button (and the back key) runs `onClose`.
void OpenNotice(std::string titleKey, std::string contentKey, std::vector<std::string> param, Action onClose);
/// The two-button question: left is "no", right is "yes". The back key closes it without an answer.
void OpenConfirm(std::string titleKey, std::string contentKey, std::vector<std::string> param,
                 std::string leftBtnKey, std::string rightBtnKey, Action yesAction);
/// Whether the wheel, the daily reward and the store can open here; a button that would open one that
/// cannot is not shown.
bool WheelAvailable();
bool DailyAvailable();
bool StoreAvailable();
void OpenWheel();
void OpenDaily();
void OpenWatchAds();
/// The rate dialog, told where it was opened from.
void OpenRate(int fromWhere);
bool RateAvailable();
/// The store dialog on `page`, the store's one dialog.
void OpenStore(Data::ShopType page);
/// The player's profile, where that dialog exists.
bool ProfileAvailable();
void OpenProfile();
/// The choice of language. Until the language dialog exists here, the language changes at once to the
/// next one, and `callback` shows every text again.
void OpenLanguage(ISettingTabUICallback* callback);
/// The album dialog: the album's songs to listen to, and its price.
void OpenAlbumDialog(std::shared_ptr<AlbumItemModel> model);
/// Whether a dialog shows.
bool DialogOpen();
/// Whether the dialog on top is the store.
bool TopDialogIsStore();
/// Closes the dialog on top.
void CloseTopDialog();

// The play screen.
/// Everything the play screen is asked to play.
struct PlayRequest {
    int songID = 0;
    int difficultLevel = 0;
    AudioClip clip;
    std::string videoClipPath;
    std::optional<Level> level;
    int unlockLevel = 0;
    std::string vId;
    int albumId = 0;
    /// `GameMode`: 1 the original song.
    int gameMode = 1;
    /// `GameType`: 0 a built-in song, 1 a device song.
    int gameType = 0;
    bool showLoading = true;
    int duration = 0;
};
/// Sends the change-screen request into the play screen.
void StartPlay(PlayRequest request);
/// Whether the play screen is still waiting for its start button, so that the back key may leave it.
bool PlayWaitingForStart();
/// Lets go of the song and level the play screen holds.
void ReleasePlayResources();
/// Gives the play screen what it asks of the menu's side: the overlay taken down once the run is built,
/// the way back to the menu and the back key. Once at start.
void InstallPlayHooks();

}  // namespace Quenvar::Music::MenuLinks
