/*
 * Fills a list with the device songs, previews one of them at a time and takes in new ones from
 * the upload dialog. The constructor finds the parts by name under the root; one that is not found
 * stays null, so later code tests before use. Typed text goes out through the callback, and the
 * matches come back through OnSearchSong, which rebuilds the rows. MakeModel gives the rows
 * callbacks that lead back here, so a listen press runs through OnListenSong and Listen, and Tick
 * then follows the playing time. The rows share the one preview in audioSource.
 */
#include "menu/LibraryTabUI.h"

#include <algorithm>
#include <filesystem>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/QGCommonFunc.h"
#include "core/services/TimerHelper.h"
#include "core/widgets/TextLocaliserUI.h"
#include "data/StaticData.h"
#include "dialogs/DialogParts.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/host/Settings.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "menu/ILibraryTabUICallback.h"
#include "menu/MenuLinks.h"
#include "menu/lists/ListenPreview.h"
#include "menu/lists/MusicEntry.h"

namespace Quenvar::Music {
namespace {

// Times 10, 30, 20 come out as 30, 20, 10. The comparison must stay strict, as std::sort requires;
// songs with equal times may land in either order.
void NewestFirst(std::vector<Data::LibrarySongData>& songs) {
    std::sort(songs.begin(), songs.end(),
              [](const auto& a, const auto& b) { return a.UploadTime > b.UploadTime; });
}

// The error_code overload makes an absent or unreadable path answer false instead of throwing.
bool FileExists(const std::string& pathText) {
    std::error_code error;
    return std::filesystem::is_regular_file(DeviceMusic::PathFromText(pathText), error);
}

bool WaitingShown() {
    if (!QGameCore::Exists()) return false;
    SubSysMgr* screens = QGameCore::GetInstance().GetSubSysMgr();
    return screens && screens->WaitForConnect() && screens->WaitForConnect()->ActiveSelf();
}

void HideOptionDialog() {
    if (auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::LibraryOptionDialog))
        dialog->HideDialog();
}

}  // namespace

LibraryTabUI::LibraryTabUI(Ref<SceneObject> root, ILibraryTabUICallback* callback)
    : rootObj(root), callback(callback) {
    // Without a root nothing is wired and audioSource stays null, which is why the methods test
    // it.
    if (!rootObj) return;
    listView = QGCommonFunc::GetGameObjectByName(rootObj, "Content");
    scrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "ScrollView");
    searchField = QGCommonFunc::GetComponentByName<InputField>(rootObj, "SearchField");
    emptyObj = QGCommonFunc::GetGameObjectByName(rootObj, "EmptyObject");
    clearBtn = QGCommonFunc::GetGameObjectByName(rootObj, "ClearBtn");
    searchBtn = QGCommonFunc::GetGameObjectByName(rootObj, "Search");
    infoBtn = QGCommonFunc::GetGameObjectByName(rootObj, "InfoBtn");
    audioSource = std::make_unique<ListenPreview>(QGCommonFunc::GetGameObjectByName(rootObj, "Background"));
    // The info panel draws over the common bars, as dialogs do, from the interface root.
    infoPanel = QGCommonFunc::GetGameObjectByName(rootObj, "CollectionInfoPannel");
    if (infoPanel) infoPanel->SetParent(DialogParts::UiParent());

    MenuLinks::AddButtonMsg(clearBtn, Guard(this, [this] { ClearString(); }));
    MenuLinks::AddButtonMsg(
        QGCommonFunc::GetGameObjectByName(rootObj, "UploadButton"), Guard(this, [this] {
            if (QGameCore::Exists()) QGameCore::GetInstance().ShowWaitingConnect(true);
            // A second press replaces the pending timer: presses at 0.0 and 0.6 seconds lead to
            // one permission request, at 1.6.
            TimerHelper::KillTimer(uploadTimerID);
            uploadTimerID = TimerHelper::SetTimer(
                Guard(this,
                      [this] {
                          uploadTimerID = -1;
                          // The back key took the spinner down: the player left before the list came.
                          if (!WaitingShown()) return;
                          if (auto plugin = NativePluginMgr::Instance())
                              plugin->NativeCheckReadPermission(Guard(this, [this] { OnUploadClick(); }));
                      }),
                UploadDelaySeconds);
        }));
    MenuLinks::AddButtonMsg(infoBtn, [] {
        GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::CollectionInfoDialog,
                                                      {{"panelName", std::string("CollectionInfoPannel")}});
    });
    if (clearBtn) clearBtn->SetActive(false);
    if (searchField)
        searchField->onValueChanged.AddListener(this, [this](const std::string& text) {
            // The two buttons swap places: an empty field shows the search button, any text shows
            // the clear button.
            if (searchBtn) searchBtn->SetActive(text.empty());
            if (clearBtn) clearBtn->SetActive(!text.empty());
            // Inside the constructor the bare name would mean the parameter, which this lambda
            // does not capture, hence this->.
            if (this->callback) this->callback->OnSearchSong(text);
        });
    // The empty list tells where the game looks for songs.
    if (auto text = QGCommonFunc::GetComponentByName<TextLocaliserUI>(emptyObj, "Text"))
        text->SetKey("library_empty", {DeviceMusic::ShownText(Settings::Current().MusicDir().string())});
}

LibraryTabUI::~LibraryTabUI() {
    TimerHelper::KillTimer(uploadTimerID);
    // It left the tab's tree, so it does not go with it.
    if (infoPanel) infoPanel->Destroy();
}

// The model owns its copy of the record, so a later change to the library's record does not reach
// the row by itself. The callback pointer is shared with the rows and owned by neither them nor
// the tab.
std::shared_ptr<LibrarySongModel> LibraryTabUI::MakeModel(Data::LibrarySongData song) {
    return std::make_shared<LibrarySongModel>(
        std::move(song), callback, Guard(this, [this](int songID) { RefreshListenStatus(songID); }),
        Guard(this, [this](const std::shared_ptr<LibrarySongModel>& model,
                           int action) { AddOrRemoveLibraryData(model, action); }),
        Guard(this, [this](const std::shared_ptr<LibrarySongModel>& model) { OnListenSong(model); }));
}

// Every row gets a fresh model, so a model kept from before no longer stands for a shown row.
void LibraryTabUI::SetModels(std::vector<Data::LibrarySongData> songs) {
    NewestFirst(songs);
    MusicModels models;
    for (Data::LibrarySongData& song : songs) models.push_back(MakeModel(std::move(song)));
    if (scrollView) scrollView->SetModels(std::move(models));
    ShowEmpty();
}

void LibraryTabUI::ShowEmpty() {
    if (emptyObj) emptyObj->SetActive(!scrollView || scrollView->Adapter().CheckEmpty());
}

void LibraryTabUI::InitLibrary(std::vector<Data::LibrarySongData> songs) {
    for (Data::LibrarySongData& song : songs) {
        // Only an empty ti triggers the copy; a record with a ti keeps its ar and du even if those
        // are empty or zero. The change is made to this method's list, not to the stored library.
        if (!song.ti.empty()) continue;
        song.ti = song.Title;
        song.ar = song.Artist;
        song.du = song.Duration;
    }
    SetModels(std::move(songs));
    // Built now, so that the first option button finds the popup ready.
    GameDialogMgr::GetInstance().OpenLibraryOptionDialog(nullptr, {0, 0, 0}, true);
    HideOptionDialog();
}

// -1 stands for no song, so every row counts as another song's and goes silent.
void LibraryTabUI::StopPreview() {
    if (audioSource) audioSource->Stop();
    RefreshListenStatus(-1);
}

void LibraryTabUI::OnSearchSong(std::vector<Data::LibrarySongData> songs) {
    // Stopped before the rows are replaced, while the preview's model is still one of them.
    StopPreview();
    SetModels(std::move(songs));
}

void LibraryTabUI::AddOrRemoveLibraryData(const std::shared_ptr<LibrarySongModel>& model, int action) {
    if (!scrollView) return;
    MusicScroll& rows = scrollView->Adapter();
    // The action is a row position, not a song ID: -1 inserts at the top, 2 removes the third row.
    if (action < 0) {
        rows.InsertModel(model, 0);
        if (emptyObj) emptyObj->SetActive(false);
        return;
    }
    // Compared by pointer, so removing some other row leaves the running preview alone.
    if (audioSource && model && audioSource->Current() == model) audioSource->Stop();
    // A position past the end is ignored: with three rows, 2 removes the last and 3 removes
    // nothing.
    if (action < rows.ItemCount()) rows.RemoveModel(action);
    ShowEmpty();
}

void LibraryTabUI::RefreshLibraryData(const std::shared_ptr<LibrarySongModel>& model) {
    if (scrollView && model) scrollView->Adapter().RefreshViewsHolder(model->ItemIdex, model);
}

void LibraryTabUI::RefreshListenStatus(int songID) {
    if (scrollView) scrollView->Adapter().RefreshListenStatus(songID);
}

void LibraryTabUI::ResetLibraryTab() {
    StopPreview();
    ClearString();
    GameDialogMgr& manager = GameDialogMgr::GetInstance();
    // Only the info dialog is closed here, and only when it is on top. The test of top also keeps
    // two null pointers from counting as a match.
    if (DialogBase* top = manager.GetCurrentDialog();
        top && top == manager.GetInstanceDialog(DialogType::CollectionInfoDialog))
        top->HideDialog();
    if (scrollView && !scrollView->Adapter().CheckEmpty()) scrollView->Adapter().ForceScrollTo(0);
}

void LibraryTabUI::Show(bool show) {
    if (audioSource) audioSource->Stop();
    if (rootObj) rootObj->SetActive(show);
    HideOptionDialog();
}

// Clears each handle after use, so the destructor that follows finds nothing to destroy twice. The
// preview goes before the root because it was built on an object under it.
void LibraryTabUI::Destroy() {
    TimerHelper::KillTimer(uploadTimerID);
    uploadTimerID = -1;
    audioSource.reset();
    if (infoPanel) infoPanel->Destroy();
    infoPanel = nullptr;
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

void LibraryTabUI::ClearString() {
    if (searchField) searchField->SetText("");
}

void LibraryTabUI::OnUploadClick() {
    GameDialogMgr::GetInstance().OpenUploadDialog(
        Guard(this, [this](const Data::LibrarySongData& song) { UploadSuccessCallback(song); }));
}

void LibraryTabUI::UploadSuccessCallback(const Data::LibrarySongData& data) {
    // Placed first without sorting again, since a song just added is the newest.
    AddOrRemoveLibraryData(MakeModel(data), -1);
}

void LibraryTabUI::OnListenSong(const std::shared_ptr<LibrarySongModel>& model) {
    auto plugin = NativePluginMgr::Instance();
    if (!plugin || !model) return;
    // The row's model is captured by shared pointer, so it outlives a list rebuilt before the
    // permission answer comes.
    plugin->NativeCheckReadPermission(Guard(this, [this, model] { Listen(model); }));
}

void LibraryTabUI::Listen(const std::shared_ptr<LibrarySongModel>& model) {
    if (!audioSource || !audioSource->CanPressListen()) return;
    auto redraw = Guard(this, [this](const std::shared_ptr<MusicBaseModel>& row) {
        RefreshLibraryData(ModelAs<LibrarySongModel>(row));
    });
    // A press on a row that is loading or playing ends its preview. The time is zeroed first so
    // that the redraw shows it at the start.
    if (model->listenStatus != ListenStatus::Stop) {
        model->listenTime = 0;
        audioSource->OnListen(model, nullptr, redraw, nullptr);
        return;
    }
    // Looked up again by ID, because the model holds only a copy and the song may have left the
    // library since.
    const auto& library = Data::StaticData::Current().userLibraryData;
    const Data::LibrarySongData* song = library ? library->songList.GetDataByID(model->songData.ID) : nullptr;
    if (!song || !FileExists(song->Path)) {
        // Nothing to play, but the press still ends another row's preview, as every press does: its song
        // stops, its clip goes, its row shows it and the menu's music comes back.
        audioSource->Stop();
        RefreshListenStatus(-1);
        if (!song) return;
        GameDialogMgr::GetInstance().OpenCongratulationDialog(
            "error", "audio_exist_content", {model->songData.ti}, Guard(this, [this, model] {
                auto& saved = Data::StaticData::Current().userLibraryData;
                if (saved) saved->HandleLibrarySongData(model->songData, -1);
                // The position is read when the notice closes, not when it opens, so it is the
                // row's place at that moment.
                AddOrRemoveLibraryData(model, model->ItemIdex);
            }));
        return;
    }
    // Copied out, as the record may move or vanish from the library while the clip loads.
    std::string path = song->Path;
    audioSource->OnListen(
        model,
        [path](Owner owner, std::function<void(float)> progress,
               std::function<void(std::optional<AudioClip>)> done) {
            // A failed load also calls done, with no clip, so the preview hears of either outcome.
            QGameCore::GetInstance().GetResourceMgr().GetResourceByPathCollection<AudioClip>(
                owner, path, progress, done, [done] { done(std::nullopt); }, false);
        },
        redraw, Guard(this, [this, id = model->songData.ID] { RefreshListenStatus(id); }),
        Guard(this, [this, model] { Tick(model); }));
}

void LibraryTabUI::Tick(const std::shared_ptr<LibrarySongModel>& model) {
    // Whole seconds from milliseconds: 185400 gives 185, so the count climbs to 185 and the next
    // tick restarts or finishes. A length below 1000 ends on the first tick.
    int seconds = model->songData.du / 1000;
    if (model->listenTime < seconds) {
        ++model->listenTime;
    } else if (model->songData.Loop) {
        audioSource->Restart();
        model->listenTime = 0;
    } else {
        model->listenTime = 0;
        audioSource->Finish();
    }
    RefreshLibraryData(model);
}

}  // namespace Quenvar::Music
