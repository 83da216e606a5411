/*
 * Turns a map of levels and their songs into one list of header and song rows, and keeps those
 * rows in step with a single shared preview. A click on a sub-tab button only reports to the
 * callback; the view itself switches in OnButtonClick, which ends in ResetMusicTab. Listen buttons
 * hand ListenPreview a way to fetch the audio and two ways back into the list: one redraws a row,
 * the other silences the others. The list, preview and callback may each be absent, so the methods
 * test for them first.
 */
#include "menu/MusicTabUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/QGCommonFunc.h"
#include "data/StaticData.h"
#include "engine/ui/Label.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuLinks.h"
#include "menu/lists/AlbumSongModel.h"
#include "menu/lists/LevelLabelModel.h"
#include "menu/lists/LevelSongModel.h"
#include "menu/lists/MusicEntry.h"

namespace Quenvar::Music {

MusicTabUI::MusicTabUI(Ref<SceneObject> root, IMusicTabUICallback* callback)
    : rootObj(root), callback(callback) {
    // The field is static and outlives a view, so a leftover 0 would make the first OnButtonClick
    // for Level look like a repeat and skip showing the list.
    currentEvt = -1;
    auto find = [this](std::string_view name) { return QGCommonFunc::GetGameObjectByName(rootObj, name); };
    emptyObj = find("EmptyObject");
    blueStarText = find("BStarValue");
    yellowStarText = find("YStarValue");
    levelScrollView = QGCommonFunc::GetComponentByName<MusicEntry>(rootObj, "ScrollViewLevel");
    preview = std::make_unique<ListenPreview>(find("Background"));
    // OnButtonClick compares a button's place in btnList with the enum value, so the entries here
    // have to follow the enum's order: LevelButton sits at 0 and Level is 0.
    eventBtnDic = {{"LevelButton", MusicOnUIEvent::Level}};
    for (auto& [name, evt] : eventBtnDic) {
        auto button = find(name);
        if (!button) continue;
        btnList.push_back(button);
        // The callback is read from the member at the click, not captured when wired, so once
        // Destroy has cleared it a click does nothing.
        MenuLinks::AddButtonMsg(button, Guard(this, [this, evt = evt] {
                                    if (this->callback) this->callback->OnMusicUIEvent(evt, false);
                                }));
    }
}

MusicTabUI::~MusicTabUI() {
    Destroy();
}

// May run twice, since the destructor calls it again: each step tests or resets its own pointer.
// The preview is stopped before the objects its rows belong to are destroyed.
void MusicTabUI::Destroy() {
    callback = nullptr;
    if (preview) preview->Stop();
    preview.reset();
    if (rootObj) rootObj->Destroy();
    rootObj = nullptr;
}

MusicEntry* MusicTabUI::LevelList() const {
    return levelScrollView.Get();
}

// The map's key order gives the row order: {1: a, b; 2: c} becomes header 1, a, b, header 2, c,
// five rows in all. A level without songs still gets its header.
void MusicTabUI::InitLevelData(const std::map<int, std::vector<Data::GameSongsConfigData>>& levelDic) {
    const auto& player = Data::StaticData::Current().userData;
    MusicModels models;
    for (const auto& [level, songs] : levelDic) {
        // Without player data every level counts as not purchased.
        bool purchased = player && std::find(player->levelsPurchased.begin(), player->levelsPurchased.end(),
                                             level) != player->levelsPurchased.end();
        auto label = std::make_shared<LevelLabelModel>(level, callback, purchased);
        models.push_back(label);
        for (const Data::GameSongsConfigData& song : songs) {
            auto row = std::make_shared<LevelSongModel>(
                song, callback,
                Guard(this, [this](int songID, MusicOnUIEvent evt) { RefreshListenStatus(songID, evt); }),
                Guard(this, [this](const std::shared_ptr<LevelSongModel>& model) { OnListenSong(model); }),
                MusicOnUIEvent::Level, level);
            // The header and the list share the same row model, so a change made through one is
            // seen through the other.
            label->levelSongs.push_back(row);
            models.push_back(row);
        }
    }
    if (levelScrollView) levelScrollView->SetModels(std::move(models));
}

void MusicTabUI::OnButtonClick(MusicOnUIEvent evt, bool forceReset) {
    if (int(evt) == currentEvt) {
        if (forceReset) ResetMusicTab(evt);
        return;
    }
    // Set before the reset below, so that the static already names the new sub-list while the rows
    // are refreshed.
    currentEvt = int(evt);
    // Lights the one button whose index equals the event. For Album, 1, the single button at index
    // 0 goes dark and the level list is hidden below.
    for (std::size_t i = 0; i < btnList.size(); ++i)
        if (auto image = btnList[i]->Find("Image")) image->SetActive(int(i) == int(evt));
    if (levelScrollView) levelScrollView->Object().SetActive(evt == MusicOnUIEvent::Level);
    ResetMusicTab(evt);
}

// Stops the sound before the rows are silenced. For an event other than Level it ends there,
// leaving the scroll position and the empty notice as they were.
void MusicTabUI::ResetMusicTab(MusicOnUIEvent evt) {
    if (preview) preview->Stop();
    RefreshListenStatus(-1, evt);
    if (evt != MusicOnUIEvent::Level) return;
    if (!levelScrollView || levelScrollView->CheckEmpty()) {
        if (emptyObj) emptyObj->SetActive(true);
        return;
    }
    int count = levelScrollView->Adapter().ItemCount();
    // The saved index may come from a longer list, so it is clamped: index 9 in a list of five
    // rows scrolls to row 4. The empty check above has to come first, because the clamp needs
    // count - 1 to be at least 0.
    levelScrollView->Adapter().ForceScrollTo(std::clamp(MainMenuSys::currentLevelIndex, 0, count - 1));
    if (emptyObj) emptyObj->SetActive(false);
}

void MusicTabUI::RefreshListenStatus(int songID, MusicOnUIEvent evt) {
    if (evt == MusicOnUIEvent::Level && levelScrollView)
        levelScrollView->Adapter().RefreshListenStatus(songID);
}

void MusicTabUI::SetTopStarInfo(int totalNormalStar, int totalEndlessStar) {
    auto show = [](const Ref<SceneObject>& object, int value) {
        if (!object) return;
        if (auto label = object->Get<Label>()) label->SetText(fmt::format("{}", value));
    };
    show(blueStarText, totalNormalStar);
    show(yellowStarText, totalEndlessStar);
}

// Finds the row by the index stored in the model, so the model must still carry its current place
// in the list.
void MusicTabUI::Redraw(const std::shared_ptr<MusicBaseModel>& model) {
    if (levelScrollView && model) levelScrollView->Adapter().RefreshViewsHolder(model->ItemIdex, model);
}

// Looks the row up by song, unlike the overload below, which trusts the index in each model. When
// no song row is found nothing is redrawn.
void MusicTabUI::RefreshMusicData(MusicOnUIEvent evt, int songID) {
    if (evt != MusicOnUIEvent::Level || !levelScrollView) return;
    int index = -1;
    if (auto model = ModelAs<LevelSongModel>(levelScrollView->Adapter().GetModelByID(songID, index)))
        levelScrollView->Adapter().RefreshViewsHolder(index, model);
}

void MusicTabUI::RefreshMusicData(MusicOnUIEvent evt, const MusicModels& models) {
    if (evt != MusicOnUIEvent::Level) return;
    for (const auto& model : models) Redraw(model);
}

void MusicTabUI::HandlePurchaseAlbum(int albumID) {
    if (!levelScrollView) return;
    // A copy: each redraw puts its model back into the list.
    MusicModels rows = levelScrollView->Adapter().Data();
    for (const auto& model : rows)
        if (auto song = ModelAs<LevelSongModel>(model); song && song->songData.albumID == albumID)
            Redraw(song);
}

// The returned function reports through done on success and on failure, the latter as an empty
// optional, so the preview hears back either way. Song 12 is requested as the levels prefix
// followed by 12.
ListenPreview::Fetch MusicTabUI::SongFetch(int songID) {
    return [songID](Owner owner, std::function<void(float)> progress,
                    std::function<void(std::optional<AudioClip>)> done) {
        if (!QGameCore::Exists()) return done(std::nullopt);
        // Takes its own copy of done, and must do so before done is moved into the request below.
        auto failed = [done] { done(std::nullopt); };
        QGameCore::GetInstance().GetResourceMgr().GetResourceByPath<AudioClip>(
            owner, fmt::format("{}{}", ProjectSystem::levelsPrefix, songID), std::move(progress),
            std::move(done), std::move(failed), true);
    };
}

// The song's id is captured by value for the silencing call, which therefore needs nothing from
// the model later.
void MusicTabUI::OnListenSong(const std::shared_ptr<LevelSongModel>& model) {
    if (!preview || !model) return;
    int songID = model->songData.id;
    preview->OnListen(model, SongFetch(songID),
                      Guard(this, [this](const std::shared_ptr<MusicBaseModel>& row) { Redraw(row); }),
                      Guard(this, [this, songID] { RefreshListenStatus(songID, MusicOnUIEvent::Level); }));
}

void MusicTabUI::OnListenAlbumSong(const std::shared_ptr<AlbumSongModel>& model,
                                   ListenPreview::Redraw redraw) {
    if (!preview || !model) return;
    int songID = model->songData.id;
    // Copied out of the model so that the closure below can silence the album's rows, which the
    // level list does not hold, without keeping the model itself.
    Action stopAlbumRows = model->refreshStatus;
    preview->OnListen(model, SongFetch(songID), std::move(redraw), Guard(this, [this, songID, stopAlbumRows] {
                          RefreshListenStatus(songID, MusicOnUIEvent::Level);
                          if (stopAlbumRows) stopAlbumRows();
                      }));
}

void MusicTabUI::StopPreview() {
    // With nothing being previewed no row needs silencing, so the list is left untouched.
    if (!preview || !preview->Current()) return;
    preview->Stop();
    RefreshListenStatus(-1, MusicOnUIEvent::Level);
}

}  // namespace Quenvar::Music
