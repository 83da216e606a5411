/*
 * Carries a device song from the list to a finished level. Opening builds the view, then asks the
 * plugin for songs, which reach `OnDeviceSong` one message at a time. `curSong` holds them in
 * sorted order for searching, while `listSong` keeps them as they arrived until the end message
 * and is where `OnMakeLevel` looks up the choice. A chosen song passes the length, format and
 * permission steps in turn, then the level creator works under the progress dialog. Its result is
 * brought to the main thread, where `OnSuccess` or `OnFailed` closes the progress dialog before
 * opening a notice.
 */
#include "dialogs/UploadDialog.h"

#include <algorithm>
#include <ctime>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/app/QGameCore.h"
#include "core/services/AsyncDispatcher.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/PubMethodFiles.h"
#include "core/services/PubMethodFormat.h"
#include "data/StaticData.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/LibrarySongComparer.h"
#include "dialogs/ProgressDialog.h"
#include "engine/io/Preferences.h"
#include "engine/render/Utf8.h"
#include "menu/lists/UploadSongModel.h"

namespace Quenvar::Music {
namespace {

constexpr std::string_view FailSound = "Sounds/makelevel_fail";
constexpr float ThresholdMultiplier = 2.0f;
constexpr int ThresholdWindowSize = 25;
constexpr std::string_view LastDayUploadKey = "lastdayupload";

void PlayFail() {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(std::string(FailSound));
}

// A missing key or a value of another JSON type leaves `field` as it was, so the record's default
// stands. For an integer field 215000 is taken, but 215000.0 and "215000" are not.
template <class T>
void Take(const nlohmann::json& object, const char* name, T& field) {
    auto found = object.find(name);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) field = found->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) field = found->get<bool>();
    } else {
        if (found->is_number_integer()) field = found->get<T>();
    }
}

/// The local date and time as the platform writes it.
std::string LocalDateTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // `strftime` returns 0 when the text does not fit the buffer, which gives an empty string here
    // rather than a cut one.
    std::size_t length = std::strftime(text, sizeof text, "%c", &local);
    return std::string(text, length);
}

}  // namespace

UploadDialog::UploadDialog() = default;
UploadDialog::~UploadDialog() = default;

void UploadDialog::ShowUploadDialog(UploadSuccess uploadSuccessCallback) {
    InitDialog();
    GetPlayListInDevice();
    uploadSuccessCallBack = std::move(uploadSuccessCallback);
}

void UploadDialog::InitDialog() {
    // Made at the first opening and kept for later ones; `StartGenerate` uses it without a check.
    if (!levelCreator) levelCreator.emplace();
    DialogView::Build(dialogUI, Prefab, static_cast<IUploadDialogCallback*>(this));
    // The view can also be hidden without `HideDialog` (by its close button, or after a success),
    // so each opening clears the choice itself.
    selectedModel.reset();
    if (dialogUI) dialogUI->SetMakeLevelState(false);
}

// The order matters: the old songs and search go first, then the view shows, and only then are
// songs asked for, because `OnDeviceSong` drops whatever arrives while the view is not showing.
void UploadDialog::GetPlayListInDevice() {
    listSong = {};
    curSong.clear();
    searchText.clear();
    // The list shows at once and fills as the songs are found, so the back key can always leave it.
    if (dialogUI) dialogUI->StartListing();
    if (auto plugin = NativePluginMgr::Instance())
        plugin->NativeRequestMp3Playlist(
            Guard(this, [this](const std::string& message) { OnDeviceSong(message); }));
}

std::optional<Data::LibrarySongData> UploadDialog::ReadSong(std::string_view message) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which is no object
    // either, so one test covers both cases.
    nlohmann::json object = nlohmann::json::parse(message, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    // Long names are moved to the short ones read below: {"Title":"A"} becomes {"ti":"A"}. When a
    // message has both, the value under the long name wins.
    for (auto [from, to] : {std::pair{"Title", "ti"}, {"Artist", "ar"}, {"Duration", "du"}}) {
        auto found = object.find(from);
        if (found == object.end()) continue;
        object[to] = *found;
        object.erase(from);
    }
    Data::LibrarySongData song;
    Take(object, "ID", song.ID);
    Take(object, "ti", song.ti);
    Take(object, "ar", song.ar);
    Take(object, "Path", song.Path);
    Take(object, "du", song.du);
    Take(object, "LevelPath", song.LevelPath);
    Take(object, "UploadTime", song.UploadTime);
    Take(object, "Loop", song.Loop);
    Take(object, "AlbumID", song.AlbumID);
    Take(object, "AlbumName", song.AlbumName);
    return song;
}

void UploadDialog::OnDeviceSong(const std::string& message) {
    // A list the player has left is not opened again by its late songs.
    if (!IsShowing()) return;
    if (message == "null") {
        // From here on `listSong` has the sorted order too, in place of the order of arrival.
        listSong.songList = curSong;
        dialogUI->EndListing();
        return;
    }
    std::optional<Data::LibrarySongData> song = ReadSong(message);
    if (!song) return;
    // Without a loaded library nothing is filtered out.
    const auto& library = Data::StaticData::Current().userLibraryData;
    if (library && library->songList.GetDataByIdOrTitleArtist(song->ID, song->ti, song->ar)) return;
    // Kept in order as they come, so that the list never has to be sorted again under the player's finger;
    // among songs alike, the first found stays first.
    curSong.insert(std::upper_bound(curSong.begin(), curSong.end(), *song, LibrarySongComparer()), *song);
    // A song can be chosen and made before the list is complete.
    listSong.songList.push_back(*song);
    // An empty search is found at the start of any title, so with no search each new song gets its
    // row. With one, a song that does not match stays in `curSong` for a later search.
    if (Utf8::Lower(song->ti).find(searchText) != std::string::npos) dialogUI->InsertSong(*song);
}

void UploadDialog::HideDialog() {
    DialogBase::HideDialog();
    selectedModel.reset();
    if (dialogUI) dialogUI->Show(false);
}

bool UploadDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

void UploadDialog::OnUploadSong(const std::shared_ptr<UploadSongModel>& model) {
    if (!dialogUI || !model) return;
    // The old row is redrawn unmarked before the new one is marked. Choosing the same row again
    // takes its mark off and puts it back, so it stays chosen.
    if (selectedModel) {
        selectedModel->selected = false;
        dialogUI->RefreshData(selectedModel);
    }
    selectedModel = model;
    selectedModel->selected = true;
    dialogUI->RefreshData(selectedModel);
    dialogUI->SetMakeLevelState(true);
}

void UploadDialog::OnSearchSong(const std::string& text) {
    std::string wanted = Utf8::Lower(text);
    // Kept for the songs still to come, so that they pass the same test as those filtered here.
    searchText = wanted;
    std::vector<Data::LibrarySongData> found;
    for (const Data::LibrarySongData& song : curSong)
        if (Utf8::Lower(song.ti).find(wanted) != std::string::npos) found.push_back(song);
    if (dialogUI) {
        dialogUI->SetListSongData(found);
        dialogUI->SetMakeLevelState(false);
    }
    // The rows were rebuilt from new models, so the old choice belongs to none of them; the button
    // stays off until a row is chosen again.
    selectedModel.reset();
}

void UploadDialog::Refuse(std::string titleKey, std::string contentKey, std::string param) {
    PlayFail();
    GameDialogMgr::GetInstance().OpenCongratulationDialog(std::move(titleKey), std::move(contentKey),
                                                          {std::move(param)}, nullptr);
}

void UploadDialog::OnMakeLevel() {
    if (!selectedModel) return;
    const Data::LibrarySongData* found = listSong.GetDataByID(selectedModel->songData.ID);
    if (!found) return;
    // A copy, since the callbacks below may run after the list has changed or been emptied.
    Data::LibrarySongData song = *found;
    // The one rule of the rows' dimming decides; the bound that failed picks the notice.
    if (!song.CanUpLoad()) {
        // The bounds are in the unit of `du`, and the notice gives them divided by 1000: a bound
        // of 30000 would read as 30.
        if (song.du < Constant::UPLOAD_TIME_REQUIRE)
            Refuse("notice", "upload_time_not_enough",
                   fmt::format("{}", Constant::UPLOAD_TIME_REQUIRE / 1000));
        else
            Refuse("notice", "upload_time_too_long", fmt::format("{}", Constant::UPLOAD_TIME_MAX / 1000));
        return;
    }
    AudioType type = AudioType::UNKNOWN;
    std::string extension;
    if (!PubMethod::SupportAudioType(song.Path, type, extension)) {
        Refuse("error", "audio_not_support", extension);
        return;
    }
    auto plugin = NativePluginMgr::Instance();
    if (!plugin) return;
    // Generation does not start here but from the first callback given to the progress dialog, so
    // there is a bar to report to; the second callback is the way to cancel.
    plugin->NativeCheckReadPermission(Guard(this, [this, song] {
        GameDialogMgr::GetInstance().OpenProgressDialog(
            Guard(this, [this, song] { StartGenerate(song); }),
            Guard(this, [this, title = song.ti] { OnCancel(title); }), 1);
    }));
}

void UploadDialog::StartGenerate(Data::LibrarySongData song) {
    // Taken before `song` is moved away, because a failure brings no song back to name in the
    // notice.
    std::string title = song.ti;
    levelCreator->GenerateLevel(
        std::move(song), [this](float progress) { ShowProgress(progress); },
        Guard(this,
              [this, title](std::optional<SongRecord> result) {
                  AsyncDispatcher::RunInMainThread(Guard(this, [this, title, result = std::move(result)] {
                      // An empty result and a record of another kind both count as a failure.
                      const auto* made = result ? std::get_if<Data::LibrarySongData>(&*result) : nullptr;
                      if (made)
                          OnSuccess(*made);
                      else
                          OnFailed(title);
                  }));
              }),
        ThresholdMultiplier, ThresholdWindowSize);
}

void UploadDialog::ShowProgress(float progress) {
    // A song reports each of its thousands of chunks; the bar is drawn once a frame, with the latest.
    latestProgress = progress;
    // The flag stays up until the bar is drawn, so reports of 0.10, 0.11 and 0.12 before that
    // queue a single draw, which shows 0.12. The draw lowers it first, so that the next report can
    // queue another.
    if (progressQueued) return;
    progressQueued = true;
    AsyncDispatcher::RunInMainThread(Guard(this, [this] {
        AsyncDispatcher::Dispatcher(Guard(this, [this] {
            progressQueued = false;
            // Looked up at each draw, as the dialog may have closed since the report.
            if (auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog<ProgressDialog>(
                    DialogType::ProgressDialog))
                dialog->UpdateProgress(latestProgress);
        }));
    }));
}

void UploadDialog::OnFailed(const std::string& title) {
    PlayFail();
    GameDialogMgr& manager = GameDialogMgr::GetInstance();
    if (auto* progress = manager.GetInstanceDialog(DialogType::ProgressDialog)) progress->HideDialog();
    manager.OpenCongratulationDialog("error", "make_level_error_content", {title}, nullptr);
}

void UploadDialog::OnSuccess(Data::LibrarySongData song) {
    GameDialogMgr& manager = GameDialogMgr::GetInstance();
    if (auto* progress = manager.GetInstanceDialog(DialogType::ProgressDialog)) progress->HideDialog();
    // Both fields are set before the song is saved, so the library and the opener get the same
    // values.
    song.UploadTime = PubMethod::NowMilliseconds();
    song.Loop = true;
    auto& saved = Data::StaticData::Current();
    if (saved.userLibraryData) saved.userLibraryData->HandleLibrarySongData(song, 1);
    if (dialogUI) dialogUI->Show(false);
    // Called through a copy, so the function stays alive even if it opens this dialog again and
    // replaces the stored callback. It runs after the library update, so the opener can already
    // count on that.
    if (UploadSuccess success = uploadSuccessCallBack) success(song);
    if (saved.userData) {
        saved.userData->uploadData.uploadCount += 1;
        saved.userData->uploadData.lastUploadTime = PubMethod::NowMilliseconds();
    }
    manager.OpenCongratulationDialog("congratulation", "make_level_success_content", {song.ti}, nullptr);
    Preferences::Current().SetString(LastDayUploadKey, LocalDateTimeText());
}

// Stops the work first, then turns the open progress dialog into the cancel notice instead of
// opening another. The dialog stays until the action given to it runs, and that action looks it up
// again rather than holding a pointer to it.
void UploadDialog::OnCancel(const std::string& title) {
    if (levelCreator) levelCreator->StopGenerate();
    GameDialogMgr& manager = GameDialogMgr::GetInstance();
    auto* progress = manager.GetInstanceDialog<ProgressDialog>(DialogType::ProgressDialog);
    if (!progress) return;
    progress->SetContentTip(
        1, "error", "make_level_cancel_content",
        [] {
            if (auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::ProgressDialog))
                dialog->HideDialog();
        },
        {title});
}

}  // namespace Quenvar::Music
