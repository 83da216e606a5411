/*
 * Runs the menu screen: it answers the presses of all the tabs, changes the player's data and
 * passes the results to the view in sysUI. EnterSys builds the view, fills the tabs and leaves a
 * timer to lift the cover; ExitSys takes the view down, so code that can run later tests sysUI
 * first. Starting a song shows the overlay, loads the clip and level asynchronously, and ends in
 * MenuLinks::StartPlay or SongLoadFailed. A purchase with gold or diamonds asks for confirmation,
 * lets Charge put the new balance into a change map, adds the goods to that map and saves both in
 * one update.
 */
#include "menu/MainMenuSys.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/TimerHelper.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "data/level/LevelFile.h"
#include "data/records/SongLists.h"
#include "data/records/UserData.h"
#include "data/records/UserYoutubeData.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LevelConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "dialogs/DialogBase.h"
#include "dialogs/DialogType.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/host/Host.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Template.h"
#include "menu/CommonSys.h"
#include "menu/HomeTabUI.h"
#include "menu/MainMenuSysPara.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuLinks.h"
#include "menu/Prices.h"
#include "menu/StoreShop.h"
#include "menu/lists/LevelLabelModel.h"
#include "menu/lists/LevelSongModel.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/YoutubeVideoModel.h"
#include "video/VideoPlayDialog.h"

namespace Quenvar::Music {
namespace {

/// Sort orders of the cover: in front of everything as the menu builds, and as a song loads.
constexpr int EntryCoverOrder = 1000;
constexpr int LoadingOrder = 100;
/// The play screen's modes and kinds of song, as it numbers them.
constexpr int OriginalMode = 1;
constexpr int OfficialSong = 0;
constexpr int DeviceSong = 1;
/// The cost type that the tables leave empty: no price, and no purchase offered.
constexpr int NoPrice = 2;

// Points into the shared static data and is null while there is no player. Delayed callbacks ask
// for it again instead of capturing it, since the data may have been replaced by then.
Data::UserData* Player() {
    auto& player = Data::StaticData::Current().userData;
    return player ? &*player : nullptr;
}

const Data::GameSongsConfigDataMap* Songs() {
    return Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
}

bool WeakMemory() {
    return QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

// The same name serves as the asset package of the song and, in FinishLoading, as the name of its
// background music.
std::string SongPackage(int songID) {
    return fmt::format("{}{}", ProjectSystem::levelsPrefix, songID);
}

bool HasPackage(int songID) {
    return ProjectSystem::FindAssetBundlePath(SongPackage(songID)).has_value();
}

// A tab already in the list stays where it is, so entering the menu again adds no second one. An
// index past the end appends: index 3 in a list of two puts the tab last.
void InsertTab(std::vector<MainMenuTab>& tabs, MainMenuTab tab, std::size_t index) {
    if (std::find(tabs.begin(), tabs.end(), tab) != tabs.end()) return;
    tabs.insert(tabs.begin() + std::ptrdiff_t(std::min(index, tabs.size())), tab);
}

}  // namespace

MainMenuSys::MainMenuSys() : SubSysBase(ESubSys::MAINMENU_SYS) {
    currentTab = MainMenuTab::HomeTab;
    currentMusicTab = MusicOnUIEvent::Level;
    currentLevelIndex = 0;
    currentShopTab = Data::ShopType::ShopType_Gold;
    currentYoutubeTab = YoutubeTabEvent::MySong;
    localSongPlay.clear();
    levelSongPlay.clear();
    albumSongPlay.clear();
    _cacheIDVideo = 0;
}

MainMenuSys::~MainMenuSys() {
    // The timer's callback works on this object's members, so it must not stay pending past the
    // object's life.
    TimerHelper::KillTimer(timerDelayShow);
}

void MainMenuSys::EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) {
    SubSysBase::EnterSys(changeSysPara);
    auto request = std::dynamic_pointer_cast<MainMenuSysPara>(changeSysPara);
    // Other parameters end the entry here, with only the base class's part done and no view built.
    if (!request) return;
    // The flag chooses which of two covers goes up. FinishLoading gets the same flag so that it
    // takes down the same one.
    if (request->showLoading) {
        MenuLinks::ShowLoading(true, EntryCoverOrder);
    } else {
        MenuLinks::ShowBlankBg(true, EntryCoverOrder);
    }
    QGameCore& core = QGameCore::GetInstance();
    auto root = PubMethod::GetInstanceGObyPath(MainMenuSysUI::PrefabPath, core.GetUIParentGO());
    if (!root) return;
    // This one object answers all six tab interfaces. The view must stand before the Init calls
    // below, several of which use sysUI without a test.
    sysUI.reset(new MainMenuSysUI(root, {this, this, this, this, this, this}));
    musicInitialized = false;
    libraryInitialized = false;
    youtubeInitilized = false;

    InitHomeTab();
    InitMusicTab();
    InitSettingTab();
    // The Video and Library tabs are offered only when memory is not weak and the common bars
    // exist, because the tab list belongs to those bars.
    if (!WeakMemory()) {
        if (CommonSys* bars = CommonSys::Instance()) {
            auto& tabs = bars->TabList();
            sysUI->SetYoutubeOpenStatus(true);
            InsertTab(tabs, MainMenuTab::YoutubeTab, 2);
            InitYoutubeTab();
            youtubeInitilized = true;
            sysUI->SetLibraryOpenStatus(true);
            bool hasVideo = std::find(tabs.begin(), tabs.end(), MainMenuTab::YoutubeTab) != tabs.end();
            // Library goes right after Video. A list of A, B, C becomes A, B, Video, C and then A,
            // B, Video, Library, C.
            InsertTab(tabs, MainMenuTab::LibraryTab, hasVideo ? 3 : 2);
            InitLibraryTab();
        }
    }
    sysUI->SetStoreOpenStatus(WeakMemory());
    // The types are the wheel, the daily reward and the ads button, as RefreshReddotStatus numbers
    // them.
    for (int type = 0; type < 3; ++type) RefreshReddotStatus(type);
    FinishLoading(request->showLoading, request->showAds);

    // Turned to only after the tabs are filled and the optional ones are in the list.
    sysUI->SetStartPage(request->childSysType);

    Preferences& preferences = Preferences::Current();
    // As long as the stored key is 0, every entry records the screen height and puts up the policy
    // panel, provided its template exists.
    if (preferences.GetInt(Constant::POLICY_KEY, 0) == 0) {
        preferences.SetInt(Constant::SCREEN_ORG, Engine::CurrentHost().PixelSize().height);
        if (Templates::Exists(PolicyPrefab))
            PubMethod::GetInstanceGObyPath(PolicyPrefab, core.GetUIParentGO());
    }
}

void MainMenuSys::ExitSys() {
    SubSysBase::ExitSys();
    // An ID other than -1 means the timer has not fired, so the entry's cover is still up.
    if (timerDelayShow != -1) {
        // Left within the second: the cover that the entry put up comes down now, unless a song is
        // loading under the overlay for the next screen.
        TimerHelper::KillTimer(timerDelayShow);
        timerDelayShow = -1;
        if (!songStarting) MenuLinks::ShowLoading(false, LoadingOrder);
    }
    // Cleared only after the test above has read it; cleared earlier, the overlay of a loading
    // song would be taken down during the change of screen.
    songStarting = false;
    if (sysUI) sysUI->Destroy();
    sysUI.reset();
}

// Draws the Home tab's songs at random from the owned ones, so each entry may show others. The
// three slots are emptied first, because the play buttons act on whatever they hold.
void MainMenuSys::InitHomeTab() {
    Data::UserData* player = Player();
    const Data::GameSongsConfigDataMap* songs = Songs();
    sysUI->SetRateStatus(player && player->rateValue == 5);
    mainSong.reset();
    mainSongHot.reset();
    mainSongHot1.reset();
    HomeTabUI* home = sysUI->Home();
    home->ShowDialogButtons(MenuLinks::WheelAvailable(), MenuLinks::DailyAvailable());
    // The conditional yields a temporary copy, and the reference extends its life to the end of
    // the method. Without a player the list is empty and all three panels are hidden below.
    const auto& owned = player ? player->songsOwner.songsOwner : std::vector<Data::OwnerSongData>{};
    int n = int(owned.size());
    if (!songs || n == 0) {
        home->ShowMainSong(false);
        home->ShowHotSong(0, false);
        home->ShowHotSong(1, false);
    } else {
        // Range leaves out its upper end, so each draw is a valid index. The size tests in the
        // loops below let them end: with one song neither loop runs, and with two only the first
        // does, as no third index exists that differs from both.
        int mainIndex = Random::Range(0, n);
        int hotIndex = Random::Range(0, n);
        int hotIndex1 = Random::Range(0, n);
        // The hot songs differ from each other and from the main candidate when there are songs enough.
        while (n > 1 && hotIndex == mainIndex) hotIndex = Random::Range(0, n);
        while (n > 2 && (hotIndex1 == mainIndex || hotIndex1 == hotIndex)) hotIndex1 = Random::Range(0, n);

        // Fills a slot and its panel, or hides the panel. The first panel needs at least two owned
        // songs and the second at least three, so with two songs only the first can show. A song
        // that the table lacks leaves its slot empty and its panel hidden.
        auto showHot = [&](int panel, int index, std::optional<Data::GameSongsConfigData>& slot) {
            const Data::GameSongsConfigData* row = songs->GetDataByID(owned[std::size_t(index)].songID);
            bool distinct = panel == 0 ? n > 1 : n > 2;
            if (row && distinct) {
                slot = *row;
                if (panel == 0)
                    sysUI->SetHomeHotSongData(row->id, row->songName, row->authur, row->songImage);
                else
                    sysUI->SetHomeHotSongData1(row->id, row->songName, row->authur, row->songImage);
            }
            home->ShowHotSong(panel, slot.has_value());
        };
        showHot(0, hotIndex, mainSongHot);
        showHot(1, hotIndex1, mainSongHot1);

        // The main song is one that can be played here: its package is in one of the asset places.
        bool anyPlayable =
            std::any_of(owned.begin(), owned.end(), [](auto& s) { return HasPackage(s.songID); });
        // The redraw ends only because at least one owned song has a package. It does not look at
        // the hot songs' indexes, so the final main song may be one of them.
        if (anyPlayable)
            while (!HasPackage(owned[std::size_t(mainIndex)].songID)) mainIndex = Random::Range(0, n);
        // With nothing playable, or no table row for the song, mainSong stays empty, its panel is
        // hidden and FinishLoading starts no music.
        const Data::GameSongsConfigData* row =
            anyPlayable ? songs->GetDataByID(owned[std::size_t(mainIndex)].songID) : nullptr;
        if (row) {
            mainSong = *row;
            sysUI->SetHomeMainSong(row->songName, row->authur);
        }
        home->ShowMainSong(mainSong.has_value());
    }
    ChooseHotAlbum();
    if (player) Data::UserData::SaveUserData(*player);
}

// Offers the album with the highest ID that the player does not own; with albums 1 to 4 and 4
// owned, that is 3. When all are owned, one is picked at random and shown at cost 0.
void MainMenuSys::ChooseHotAlbum() {
    hotAlbum.reset();
    const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
    Data::UserData* player = Player();
    // Hidden before the checks, so that each early return leaves no panel of an earlier album
    // showing.
    if (sysUI && sysUI->Home()) sysUI->Home()->ShowHotAlbum(false);
    if (!albums || albums->datas.empty() || !player) return;
    // Sorted as a copy, because the table is shared and keeps its own order.
    std::vector<Data::GameAlbumsConfigData> rows = albums->datas;
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id > b.id; });
    auto ownedAlbum = [&](int id) {
        return std::find(player->albumsOwner.begin(), player->albumsOwner.end(), id) !=
               player->albumsOwner.end();
    };
    // Owning every album is asked of the ids themselves, so an id listed twice cannot hide one not owned.
    auto notOwned = std::find_if(rows.begin(), rows.end(), [&](auto& row) { return !ownedAlbum(row.id); });
    hotAlbum = notOwned != rows.end() ? *notOwned : rows[std::size_t(Random::Range(0, int(rows.size())))];
    if (!sysUI) return;
    float cost = ownedAlbum(hotAlbum->id) ? 0 : hotAlbum->costValue;
    sysUI->SetHomeHotAlbum(hotAlbum->id, hotAlbum->albumName, hotAlbum->singer, hotAlbum->albumImage, cost,
                           hotAlbum->costType);
    sysUI->Home()->ShowHotAlbum(true);
}

// Reads the player's state anew each time, so it has to be called again after a spin or a claim
// for the dot to change. Without a view or a player nothing happens.
void MainMenuSys::RefreshReddotStatus(int type) {
    Data::UserData* player = Player();
    if (!sysUI || !player) return;
    switch (type) {
        case 0: {
            // Either counter at 0 lights the dot, but freeWatchWheel counts only when memory is
            // not weak. With freeWheel 1 and freeWatchWheel 0 the dot is lit on an ordinary device
            // and dark on a weak one.
            bool free = player->freeWheel == 0 || (!WeakMemory() && player->freeWatchWheel == 0);
            sysUI->SetReddotStatus(0, free);
            break;
        }
        case 1: {
            const Data::DailyRewardData& daily = player->dailyContinueRewards;
            // Lit before the first claim, or once the last claim lies on an earlier day. At count
            // 0 the time of the last claim is not looked at.
            sysUI->SetReddotStatus(
                1, daily.dailyContinueCount == 0 || PubMethod::GetDiffDay(daily.lastGetRewardTime) > 0);
            break;
        }
        // The ads button and its dot are switched off whatever the player's state.
        case 2:
            sysUI->SetWatchAdsStatus(false);
            sysUI->SetReddotStatus(2, false);
            break;
        default: break;
    }
}

void MainMenuSys::FinishLoading(bool showLoading, bool) {
    // An earlier timer is dropped first, so at most one is pending and timerDelayShow names it.
    TimerHelper::KillTimer(timerDelayShow);
    timerDelayShow = TimerHelper::SetTimer(Guard(this,
                                                 [this, showLoading] {
                                                     if (showLoading) {
                                                         MenuLinks::ShowLoading(false, LoadingOrder);
                                                     } else {
                                                         MenuLinks::ShowBlankBg(false, LoadingOrder);
                                                     }
                                                     TimerHelper::KillTimer(timerDelayShow);
                                                     // Tells ExitSys that the cover is already down. It
                                                     // is set before the return below, so it also holds
                                                     // when there is no main song.
                                                     timerDelayShow = -1;
                                                     if (!mainSong) return;
                                                     // The song table makes every song's package a music; the
                                                     // main song is the menu's.
                                                     GameAudioMgr& audio =
                                                         QGameCore::GetInstance().GetAudioMgr();
                                                     std::string music = SongPackage(mainSong->id);
                                                     audio.AddBackgoundMusic(music);
                                                     audio.MakeAudioOn(music);
                                                 }),
                                           DelayShowSeconds);
}

// The meaning of childTab depends on the tab. An unknown music child falls back to the level list,
// so MusicTab with 7 still opens. StoreTab with 3 returns at once, and the page is not turned
// either.
void MainMenuSys::ToMainMenuTab(MainMenuTab tab, int childTab) {
    switch (tab) {
        case MainMenuTab::MusicTab:
            OnMusicUIEvent(childTab >= 0 && childTab <= 2 ? MusicOnUIEvent(childTab) : MusicOnUIEvent::Level,
                           false);
            break;
        case MainMenuTab::StoreTab:
            if (childTab < 0 || childTab > 2) return;
            OnStoreEventClick(Data::ShopType(childTab));
            break;
        case MainMenuTab::YoutubeTab: OnYoutubeTabUIEvent(YoutubeTabEvent::MySong); break;
        case MainMenuTab::LibraryTab: ResetLibraryTab(); break;
        default: break;
    }
    if (sysUI) sysUI->ToMainMenuTab(tab);
}

void MainMenuSys::SetRateButtonStatus(bool rateFull) {
    if (sysUI) sysUI->SetRateStatus(rateFull);
}

void MainMenuSys::ResetRootCanvas() {
    if (sysUI) sysUI->ResetRootCanvas();
}

void MainMenuSys::OnMusicUIEvent(MusicOnUIEvent evt, bool forceReset) {
    // Remembered even when no view exists to show it.
    currentMusicTab = evt;
    if (sysUI) sysUI->OnMusicUIEvent(evt, forceReset);
}

void MainMenuSys::ResetLibraryTab() {
    if (sysUI) sysUI->ResetLibraryTab();
}

void MainMenuSys::InitLibraryTab() {
    const auto& library = Data::StaticData::Current().userLibraryData;
    // The view gets a copy of the list, empty when there is no library, so the tab is set up in
    // both cases. EnterSys has already made sysUI when it calls this.
    sysUI->InitLibraryData(library ? library->songList.songList : std::vector<Data::LibrarySongData>{});
    sysUI->EscapeLibrary();
    libraryInitialized = true;
}

// Starts a device song. The checks run in order inside the permission answer: the record, its
// sound file, the player's lives, and then the load.
void MainMenuSys::OnPlaySong(const std::shared_ptr<LibrarySongModel>& model) {
    auto plugin = NativePluginMgr::Instance();
    if (!plugin || !model) return;
    plugin->NativeCheckReadPermission(Guard(this, [this, model] {
        const auto& library = Data::StaticData::Current().userLibraryData;
        const Data::LibrarySongData* found =
            library ? library->songList.GetDataByID(model->songData.ID) : nullptr;
        if (!found || !sysUI) return;
        // Copied, because the pointer leads into the library's list, which may change before the
        // load or the notice calls back.
        Data::LibrarySongData song = *found;
        std::error_code error;
        if (!std::filesystem::is_regular_file(DeviceMusic::PathFromText(song.Path), error)) {
            // Closing the notice drops the record and then the row, so the library does not keep a
            // song that cannot be opened.
            MenuLinks::OpenNotice("error", "audio_exist_content", {song.ti}, Guard(this, [this, model, song] {
                                      auto& saved = Data::StaticData::Current().userLibraryData;
                                      if (saved) saved->HandleLibrarySongData(song, -1);
                                      if (sysUI) sysUI->AddOrRemoveLibraryData(model, model->ItemIdex);
                                  }));
            return;
        }
        Data::UserData* player = Player();
        if (!player || player->life <= 1) {
            NotEnoughLife();
            return;
        }
        localSongPlay = {};
        // Set before the load so that leaving the menu meanwhile keeps the overlay up. It stays
        // set on success, and ExitSys clears it.
        songStarting = true;
        MenuLinks::ShowLoading(true, LoadingOrder);
        QGameCore::GetInstance().GetResourceMgr().GetExternalGamePlayResourceAsync(
            sysUI.get(), song.Path, song.LevelPath,
            [this, song](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
                std::optional<Level> level;
                // The clip and the level text must both arrive and the text must parse. Any of
                // these failing leaves level empty and leads to SongLoadFailed.
                if (clip && *clip && text) level = LevelFile::Parse(text->text());
                if (!level) {
                    SongLoadFailed();
                    return;
                }
                MenuLinks::PlayRequest request;
                request.songID = song.ID;
                // Range leaves out its upper end, so the added 1 lets the highest difficulty be
                // drawn: a maximum of 5 would give 1 to 5. Table songs bring their own difficulty
                // instead.
                request.difficultLevel = Random::Range(1, Constant::MAX_DIFFICULT_LEVEL + 1);
                request.clip = *clip;
                request.level = std::move(level);
                request.unlockLevel = 0;
                request.albumId = song.AlbumID;
                request.gameMode = OriginalMode;
                request.gameType = DeviceSong;
                request.showLoading = true;
                MenuLinks::StartPlay(std::move(request));
            });
    }));
}

void MainMenuSys::OnSearchSong(const std::string& searchStr) {
    const auto& library = Data::StaticData::Current().userLibraryData;
    std::vector<Data::LibrarySongData> found;
    // Both sides are lowered, so "LOVE" finds "My Lovely Day". An empty text is found at the start
    // of every title and therefore returns the whole library.
    std::string wanted = Utf8::Lower(searchStr);
    if (library)
        for (const Data::LibrarySongData& song : library->songList.songList)
            if (Utf8::Lower(song.ti).find(wanted) != std::string::npos) found.push_back(song);
    // Handed over in the library's order; the tab sorts the rows itself.
    if (sysUI) sysUI->OnSearchSong(std::move(found));
}

void MainMenuSys::ChangeMusicInfo(const std::shared_ptr<LibrarySongModel>& model, bool loop,
                                  const std::string& title, const std::string& artist,
                                  ChangeSuccess changeSuccess) {
    if (!model) return;
    // A reference into the row's own model, so the row holds the new values before they are saved
    // and any later press on it sees them.
    Data::LibrarySongData& song = model->songData;
    song.Loop = loop;
    if (!title.empty()) song.ti = title;
    if (!artist.empty()) song.ar = artist;
    auto& library = Data::StaticData::Current().userLibraryData;
    if (library) library->HandleLibrarySongData(song, 0);
    // Reports the values now in force, not the ones typed. With an empty title and a ti of "Dawn",
    // the dialog is told "Dawn".
    if (changeSuccess) changeSuccess(song.Loop, song.ti, song.ar);
}

void MainMenuSys::DeleteFromLibrary(const std::shared_ptr<LibrarySongModel>& model) {
    if (!model) return;
    auto& library = Data::StaticData::Current().userLibraryData;
    // Here -1 asks for the record to be removed, while in the row call below the second argument
    // is a position in the list.
    if (library) library->HandleLibrarySongData(model->songData, -1);
    if (sysUI) sysUI->AddOrRemoveLibraryData(model, model->ItemIdex);
    if (auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::LibraryOptionDialog))
        dialog->HideDialog();
    MenuLinks::OpenNotice("congratulation", "library_delete_success_content", {}, nullptr);
}

void MainMenuSys::RefreshPlayerName(std::string_view playerName) {
    if (sysUI) sysUI->RefreshPlayerName(playerName);
}

void MainMenuSys::RefreshMusicData(MusicOnUIEvent evt, const MusicModels& levelModels) {
    if (sysUI) sysUI->RefreshMusicData(evt, levelModels);
}

void MainMenuSys::InitYoutubeTab() {
    if (!sysUI) return;
    // MySong, the value set by the constructor, matches neither branch, so nothing is filled here
    // for it.
    if (currentYoutubeTab == YoutubeTabEvent::MyList)
        sysUI->InitMyListData();
    else if (currentYoutubeTab == YoutubeTabEvent::HotSong)
        sysUI->InitHotSongData();
}

void MainMenuSys::SetScrollBottom(YoutubeTabEvent evt, bool change) {
    if (sysUI) sysUI->SetScrollBottom(evt, change);
}

void MainMenuSys::HideLoading() {
    if (sysUI) sysUI->HideLoading();
}

// Removes downloaded sound files that have gone unchanged for more than a day. Only the sound
// goes; the level file and the song's record stay.
void MainMenuSys::DeleteFileYoutube() {
    auto& videos = Data::StaticData::Current().userYoutubeData;
    if (!videos || videos->myList.myListSongYoutube.empty()) return;
    // A copy in that order: the player's list keeps its own.
    std::vector<Data::YoutubeSongData> songs = videos->myList.myListSongYoutube;
    // The greatest pD comes first, and the loop below starts at 1, so that song keeps its sound
    // file however old it is.
    std::stable_sort(songs.begin(), songs.end(), [](auto& a, auto& b) { return a.pD > b.pD; });
    // Taken from the file system's own clock, so that it can be compared with last_write_time
    // directly.
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::path storage = Data::StoragePaths::StorageDir();
    for (std::size_t i = 1; i < songs.size(); ++i) {
        std::filesystem::path sound = songs[i].LevelPath;
        // The sound is looked for beside the level file under the same name: 7.json leads to
        // 7.mp3. Records whose path does not end in .json are passed over.
        if (sound.extension() != ".json") continue;
        sound.replace_extension(".mp3");
        // The paths come from a saved record: nothing outside the storage folder is touched.
        if (!Files::IsRegularFileInside(sound, storage)) continue;
        std::error_code ignored;
        auto written = std::filesystem::last_write_time(sound, ignored);
        // If the time cannot be read, the file is left alone.
        if (ignored) continue;
        // A file last written at 10:00 may go from just after 10:00 the next day.
        if (written + std::chrono::hours(24) < now) std::filesystem::remove(sound, ignored);
    }
}

// Places the video view, centred near the bottom, in whole pixels. For 1080 by 1920 the ratio is
// about 1.78, so the height is 1920 / 6 = 320 and the width 648. The left edge is then 216, and
// the vertical value 1920 - 180 - 320 = 1420.
MainMenuSys::VideoViewRect MainMenuSys::VideoViewRectFor(int W, int H) {
    VideoViewRect rect;
    // Leaves before the division by W; the caller then gets the rectangle's default values.
    if (W <= 0 || H <= 0) return rect;
    rect.width = W * 3 / 5;
    float r = float(H) / float(W);
    rect.height = r > 2 ? 380 : H / 6;
    // Screens in this narrow band of ratios get their own size in place of the one above. At 720
    // by 1384, ratio about 1.92, the view is 475 by 255; at 1080 by 2076 it is 712 by 360.
    if (r > 1.9f && r < 1.94f) {
        rect.height = H <= 2000 ? 255 : 360;
        rect.width = W * 66 / 100;
    }
    // Comes before the vertical position, which depends on the final height. On 480 by 800 a sixth
    // is 133, so the height becomes 180.
    rect.height = std::max(rect.height, 180);
    rect.horizontal = (W - rect.width) / 2;
    // Keeps a margin below the view of 120 parts in 1280 of the screen's height, which is 75
    // pixels on a height of 800.
    rect.vertical = H - H * 120 / 1280 - rect.height;
    return rect;
}

void MainMenuSys::youtubeViewWidthHeightHorizontal(int& width, int& height, int& horizontal,
                                                   int& vertical) const {
    // The stored size is the screen's, unless the screen has changed since: then the screen's own.
    Host::Size screen = Engine::CurrentHost().PixelSize();
    Preferences& preferences = Preferences::Current();
    int H = preferences.GetInt(Constant::SCREEN_HEIGHT, 0);
    int W = preferences.GetInt(Constant::SCREEN_WIDTH, 0);
    // Both values are replaced together, so a stored width is never paired with the screen's
    // height. Where nothing is stored both read as 0, and the screen's size is used.
    if (H != screen.height || W != screen.width) {
        H = screen.height;
        W = screen.width;
    }
    VideoViewRect rect = VideoViewRectFor(W, H);
    width = rect.width;
    height = rect.height;
    horizontal = rect.horizontal;
    vertical = rect.vertical;
}

// The Video tab.

void MainMenuSys::OnYoutubeTabUIEvent(YoutubeTabEvent evt) {
    // Kept across leaving the menu, so InitYoutubeTab fills this sub-tab's list at the next entry.
    currentYoutubeTab = evt;
    if (sysUI) sysUI->OnYoutubeTabUIEvent(evt);
}

void MainMenuSys::DeleteFromMySong(const std::shared_ptr<YoutubeVideoModel>& model) {
    auto& videos = Data::StaticData::Current().userYoutubeData;
    if (!model || !videos) return;
    // The record goes first and the row after it; the popup is hidden before the notice opens.
    videos->HandleYoutubeSongDataMyList(model->videoData, int(Data::SongLists::Action::Delete));
    if (sysUI) sysUI->RemoveYoutubeData(model, model->ItemIdex);
    VideoPlayDialog::GetInstance().SetVideoRepeat(false);
    if (DialogBase* options = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::YoutubeOptionDialog))
        options->HideDialog();
    MenuLinks::OpenNotice("congratulation", "youtube_delete_success_content", {}, {});
}

void MainMenuSys::ChangeVideoInfo(const std::shared_ptr<YoutubeVideoModel>& model, bool loop,
                                  const std::string& title, const std::string& artist,
                                  ChangeSuccess changeSuccess) {
    auto& videos = Data::StaticData::Current().userYoutubeData;
    // Without the video data nothing is edited and changeSuccess is not called, so the caller is
    // not told of an edit that was not kept.
    if (!model || !videos) return;
    Data::YoutubeSongData& song = model->videoData;
    song.Loop = loop;
    if (!title.empty()) song.ti = title;
    if (!artist.empty()) song.ar = artist;
    VideoPlayDialog::GetInstance().SetVideoRepeat(loop);
    // A song already listed is replaced and saved, so the edit outlives the run.
    int action = videos->myList.GetDataByID(song.ID) ? int(Data::SongLists::Action::Change)
                                                     : int(Data::SongLists::Action::Add);
    videos->HandleYoutubeSongDataMyList(song, action);
    if (changeSuccess) changeSuccess(song.Loop, song.ti, song.ar);
}

void MainMenuSys::OnFavorites(const std::shared_ptr<YoutubeVideoModel>& model, Ref<SceneObject> iconOn,
                              Ref<SceneObject> iconOff) {
    auto& videos = Data::StaticData::Current().userYoutubeData;
    if (!model || !videos) return;
    Data::YoutubeSongData& song = model->videoData;
    if (song.isFavorite) {
        song.isFavorite = false;
        videos->HandleYoutubeSongDataMyList(song, int(Data::SongLists::Action::Change));
        song.UploadTime = PubMethod::NowMilliseconds();
        if (iconOn) iconOn->SetActive(false);
        if (iconOff) iconOff->SetActive(true);
        return;
    }
    song.isFavorite = true;
    // Stamped before the save, so the stored record carries the moment at which it became a
    // favourite.
    song.UploadTime = PubMethod::NowMilliseconds();
    // Marking a song that is not yet in the player's list also adds it there.
    int action = videos->myList.GetDataByID(song.ID) ? int(Data::SongLists::Action::Change)
                                                     : int(Data::SongLists::Action::Add);
    videos->HandleYoutubeSongDataMyList(song, action);
    if (iconOn) iconOn->SetActive(true);
    if (iconOff) iconOff->SetActive(false);
}

// Video-site songs are listed, not played: watching, making a level and playing lead nowhere from the menu.
void MainMenuSys::OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>&) {}

void MainMenuSys::OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>&) {}

void MainMenuSys::OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>&) {}

// The common start for songs from the table, used by the Home and Music tabs. Lives are checked
// but not taken here. The song is passed into the callbacks by value, since the Home slots may be
// refilled before the load ends.
void MainMenuSys::PlaySong(const Data::GameSongsConfigData& song, int albumID, int gameMode) {
    Data::UserData* player = Player();
    if (!player || !sysUI) return;
    if (player->life <= 0) {
        NotEnoughLife();
        return;
    }
    // Must be set before the load begins, so that ExitSys knows the overlay belongs to a song on
    // its way to the play screen.
    songStarting = true;
    MenuLinks::ShowLoading(true, LoadingOrder);
    QGameCore::GetInstance().GetResourceMgr().GetGamePlayResourceAsync(
        sysUI.get(), SongPackage(song.id), [](float progress) { MenuLinks::SetLoadingProgress(progress); },
        [this, song, albumID, gameMode](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
            std::optional<Level> level;
            if (clip && *clip && text) level = LevelFile::Parse(text->text());
            // A load that completes without a usable clip or level ends the same way as one that
            // reports failure.
            if (!level) {
                SongLoadFailed();
                return;
            }
            MenuLinks::PlayRequest request;
            request.songID = song.id;
            request.difficultLevel = song.difficultLevel;
            request.clip = *clip;
            request.level = std::move(level);
            request.unlockLevel = song.unlockLevel;
            request.albumId = albumID;
            request.gameMode = gameMode;
            request.gameType = OfficialSong;
            request.showLoading = true;
            MenuLinks::StartPlay(std::move(request));
        },
        [this] { SongLoadFailed(); });
}

void MainMenuSys::PlayAlbum(int albumID, int gameMode) {
    const Data::GameSongsConfigDataMap* songs = Songs();
    if (!songs) return;
    std::vector<Data::GameSongsConfigData> album = songs->GetSongsOnAlbum(albumID);
    // An album without songs has nothing to start.
    if (album.empty()) return;
    // The album's ID goes along with the song, so the play request names the album it was started
    // from.
    PlaySong(album[std::size_t(Random::Range(0, int(album.size())))], albumID, gameMode);
}

void MainMenuSys::SongLoadFailed() {
    // Lowered first, so that leaving the menu from here on is treated as leaving with no song
    // loading.
    songStarting = false;
    // Down before the notice, so that closing it by the back key leaves no overlay behind.
    MenuLinks::ShowLoading(false, LoadingOrder);
    MenuLinks::OpenNotice("error", "error_network", {}, [] { MenuLinks::ShowLoading(false, LoadingOrder); });
}

void MainMenuSys::NotEnoughLife() {
    // The second button leads to the purchase of lives through the common bars. The callback
    // captures nothing, so it does not depend on this screen still being there.
    MenuLinks::OpenConfirm("notice", "not_enough_life", {}, "confirm_ok", "confirm_buy", [] {
        if (CommonSys* bars = CommonSys::Instance()) bars->OnUIEvent(CommonUIEventType::AddLife);
    });
}

void MainMenuSys::OnPlayClick() {
    // An empty slot makes the press do nothing. The Home songs pass 0 as their album, unlike
    // OnPlaySong, which passes the song's own.
    if (mainSong) PlaySong(*mainSong, 0, OriginalMode);
}

void MainMenuSys::OnPlayHotSongClick() {
    if (mainSongHot) PlaySong(*mainSongHot, 0, OriginalMode);
}

void MainMenuSys::OnPlayHotSongClick1() {
    if (mainSongHot1) PlaySong(*mainSongHot1, 0, OriginalMode);
}

void MainMenuSys::OnPlayAlbumClick() {
    if (hotAlbum) PlayAlbum(hotAlbum->id, OriginalMode);
}

void MainMenuSys::OnLuckyWheelClick() {
    MenuLinks::OpenWheel();
}

void MainMenuSys::OnDailyRewardClick() {
    MenuLinks::OpenDaily();
}

void MainMenuSys::OnWatchAdsClick() {
    MenuLinks::OpenWatchAds();
}

void MainMenuSys::OnRateClick() {
    MenuLinks::OpenRate(0);
}

void MainMenuSys::OnPurchaseHotAlbum() {
    if (!hotAlbum) return;
    // The cost type that the tables leave empty is no price at all.
    if (int(hotAlbum->costType) == NoPrice) return;
    // The callback tests hotAlbum again and reads it on confirmation, because ChooseHotAlbum may
    // have emptied or replaced it while the dialog was open.
    MenuLinks::OpenConfirm("confirm_purchase", "confirm_purchase_album", {hotAlbum->albumName}, "confirm_no",
                           "confirm_yes", Guard(this, [this] {
                               if (!hotAlbum) return;
                               Data::UserDataChanges changes;
                               // Nothing is saved at this point: Charge only notes the new
                               // balance, and PurchaseAlbumSuccess saves it with the album.
                               if (Charge(hotAlbum->costType, hotAlbum->costValue, changes))
                                   PurchaseAlbumSuccess(hotAlbum->id, std::move(changes), true);
                           }));
}

void MainMenuSys::OnMoreGameClick() {
    QenFunc::ShowMoreApp();
}

void MainMenuSys::OnRetryLuckyBox(bool, int) {}

// The Music and Setting tabs at entry.

void MainMenuSys::InitMusicTab() {
    int normal = 0, endless = 0;
    // Fills both totals through its reference parameters.
    PubMethod::GetStarTotal(normal, endless);
    sysUI->SetMusicTopStarInfo(normal, endless);
    InitLevelData();
    musicInitialized = true;
}

void MainMenuSys::InitLevelData() {
    if (!sysUI) return;
    std::map<int, std::vector<Data::GameSongsConfigData>> levelDic;
    const auto* prices = Data::LocalDataManager::GetLocalDataMap<Data::PurchaseLevelConfigDataMap>();
    const Data::GameSongsConfigDataMap* songs = Songs();
    // Only the level that the price table names first is listed.
    if (prices && songs && !prices->datas.empty()) {
        int level = prices->datas.front().level;
        // The map holds this one level, or stays empty when a table is absent or has no rows; the
        // view is given the map in either case.
        levelDic[level] = songs->GetSongByLevel(level);
    }
    sysUI->InitLevelData(levelDic);
}

// Takes a snapshot of the player and the settings. Without a player the player's fields keep their
// defaults, while the switches and the language are still filled.
void MainMenuSys::InitSettingTab() {
    Data::UserData* player = Player();
    PreserveSetting& settings = PreserveSetting::GetInstance();
    SettingData data;
    if (player) {
        data.playerName = player->playerName;
        data.playerID = player->playerID;
        data.playerLevel = fmt::format("{}", player->level);
        data.playerExp = player->exp;
        const auto* levels = Data::LocalDataManager::GetLocalDataMap<Data::LevelConfigDataMap>();
        // A level without a row, such as one past the table's end, leaves playerNextExp at its
        // default.
        if (const Data::LevelConfigData* row = levels ? levels->GetDataByLevel(player->level) : nullptr)
            data.playerNextExp = row->exp;
    }
    // Only a volume of exactly 1 counts as on; any other value shows the switch as off.
    data.isSoundOn = settings.GameMusicVolume() == 1;
    data.isSoundClickOn = settings.GameMusicVolumeClick() == 1;
    data.isNoticeOn = settings.PushNoticeOn();
    data.isVibrateOn = settings.VibrateIsOn();
    data.language = Data::Language(settings.Language());
    data.versionName = Data::DataHooks::Current().appVersion;
    sysUI->InitSettingData(data);
}

// Purchases with gold and diamonds.

bool MainMenuSys::Charge(Data::CostType costType, float price, Data::UserDataChanges& changes) {
    // Works out the payment without taking it: the balance left goes into changes, and the player
    // is charged once the caller saves that map. With 500 gold and a price of 200, changes holds
    // 300. False means the caller must grant nothing.
    Data::UserData* player = Player();
    if (!player) return false;
    // A cost in neither gold nor diamonds returns true and adds nothing to changes.
    if (!Prices::IsCurrency(costType)) return true;
    if (std::optional<std::int32_t> left = Prices::AfterPaying(*player, costType, price)) {
        changes[std::string(Prices::Key(costType))] = *left;
        return true;
    }
    // Decides which text the dialog shows and which purchase its second button opens, so a lack of
    // diamonds leads to diamonds and not to gold.
    bool gold = costType == Data::CostType::CostType_Gold;
    QGameCore::GetInstance().GetAudioMgr().MakeAudioOn("Sounds/buy_fail");
    MenuLinks::OpenConfirm(
        "purchase_failed", gold ? "not_enough_gold" : "not_enough_diamond", {}, "confirm_ok", "confirm_buy",
        [gold] {
            if (CommonSys* bars = CommonSys::Instance())
                bars->OnUIEvent(gold ? CommonUIEventType::AddGold : CommonUIEventType::AddDiamon);
        });
    return false;
}

void MainMenuSys::PurchaseSong(const std::shared_ptr<LevelSongModel>& model) {
    if (!model || !Prices::IsCurrency(model->songData.unlockCost)) return;
    // Copied, since the row's model may change while the dialog is open.
    Data::GameSongsConfigData song = model->songData;
    MenuLinks::OpenConfirm("confirm_purchase", "confirm_purchase_song", {song.songName}, "confirm_no",
                           "confirm_yes", Guard(this, [this, song] {
                               Data::UserDataChanges changes;
                               // Fetched on confirmation, so the price is held against the balance
                               // of that moment.
                               Data::UserData* player = Player();
                               if (!player || !Charge(song.unlockCost, song.unlockValue, changes)) return;
                               QGameCore::GetInstance().GetAudioMgr().MakeAudioOn("Sounds/unlock");
                               Data::SongOwnerDataList owned = player->songsOwner;
                               // A song that already has a record is switched to active instead of
                               // getting a second one, so the list keeps one record for each song.
                               if (Data::OwnerSongData* record = owned.GetDataByID(song.id)) {
                                   record->active = true;
                               } else {
                                   owned.songsOwner.emplace_back(
                                       song.id, Data::SongUnlockType::SongUnlockType_Purchase);
                               }
                               changes["songsOwner"] = owned;
                               // The balance and the song are saved together, so neither is stored
                               // without the other. The bars and the row are refreshed afterwards
                               // because they show the new data.
                               Data::StaticData::UpdateUserData(changes);
                               if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
                               if (sysUI) sysUI->RefreshMusicData(MusicOnUIEvent::Level, song.id);
                               MenuLinks::OpenNotice("congratulation", "purchased_successfully", {}, {});
                           }));
}

void MainMenuSys::PurchaseAlbum(int albumID) {
    const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
    const Data::GameAlbumsConfigData* album = albums ? albums->GetAlbumByID(albumID) : nullptr;
    // Asked before the dialog opens, so an album without a price in gold or diamonds brings up no
    // confirmation.
    if (!album || !Prices::IsCurrency(album->costType)) return;
    // Copied for the callback, which then does not depend on the table when the player confirms.
    Data::GameAlbumsConfigData row = *album;
    MenuLinks::OpenConfirm("confirm_purchase", "confirm_purchase_album", {row.albumName}, "confirm_no",
                           "confirm_yes", Guard(this, [this, row] {
                               Data::UserDataChanges changes;
                               if (Charge(row.costType, row.costValue, changes))
                                   PurchaseAlbumSuccess(row.id, std::move(changes), false);
                           }));
}

// Expects changes to hold the new balance already and adds the album and its songs before the
// single update. Both album purchases end here; hotAlbumNotice selects the notice that names the
// album.
void MainMenuSys::PurchaseAlbumSuccess(int albumID, Data::UserDataChanges changes, bool hotAlbumNotice) {
    Data::UserData* player = Player();
    if (!player) return;
    QGameCore::GetInstance().GetAudioMgr().MakeAudioOn("Sounds/unlock");
    std::vector<std::int32_t> albums = player->albumsOwner;
    // An album already listed is not added twice, so ChooseHotAlbum and other readers see each ID
    // once from here.
    if (std::find(albums.begin(), albums.end(), albumID) == albums.end()) albums.push_back(albumID);
    Data::SongOwnerDataList owned = player->songsOwner;
    if (const Data::GameSongsConfigDataMap* songs = Songs())
        for (const Data::GameSongsConfigData& song : songs->GetSongsOnAlbum(albumID))
            // A song already owned keeps its one record and its best run.
            if (!owned.GetDataByID(song.id)) owned.songsOwner.emplace_back(song.id, song.unlockType);
    changes["albumsOwner"] = albums;
    changes["songsOwner"] = owned;
    Data::StaticData::UpdateUserData(changes);
    if (sysUI) sysUI->HandlePurchaseAlbum(albumID);
    std::string name;
    if (const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>())
        if (const Data::GameAlbumsConfigData* row = table->GetAlbumByID(albumID)) name = row->albumName;
    if (hotAlbumNotice) {
        MenuLinks::OpenNotice("congratulation", "purchased_album", {name}, {});
    } else {
        MenuLinks::OpenNotice("congratulation", "purchased_successfully", {}, {});
    }
    // Chosen again after the update, so the album just bought counts as owned and the next one
    // takes its place.
    ChooseHotAlbum();
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
}

void MainMenuSys::PurchaseLevel(const std::shared_ptr<LevelLabelModel>& model) {
    if (!model) return;
    std::shared_ptr<LevelLabelModel> label = model;
    MenuLinks::OpenConfirm(
        "confirm_purchase", "confirm_purchase_level", {fmt::format("{}", label->level)}, "confirm_no",
        "confirm_yes", Guard(this, [this, label] {
            Data::UserData* player = Player();
            // The price is looked up on confirmation; with no row for the level, nothing is
            // charged or unlocked.
            const auto* prices = Data::LocalDataManager::GetLocalDataMap<Data::PurchaseLevelConfigDataMap>();
            const Data::PurchaseLevelConfigData* row =
                prices ? prices->GetDataByLevel(label->level) : nullptr;
            if (!player || !row) return;
            Data::UserDataChanges changes;
            if (!Charge(row->costType, row->costValue, changes)) return;
            QGameCore::GetInstance().GetAudioMgr().MakeAudioOn("Sounds/unlock");
            // Works on copies of the player's lists, which take effect through UpdateUserData
            // below.
            std::vector<std::int32_t> levels = player->levelsPurchased;
            levels.push_back(label->level);
            changes["LevelPurchased"] = levels;
            // Set only once the charge has passed, so a refused payment leaves the row locked.
            label->purchased = true;
            MusicModels redrawn{label};
            Data::SongOwnerDataList owned = player->songsOwner;
            for (const auto& song : label->levelSongs) {
                // Only songs that a level unlocks are included. Of three songs with the types
                // Level, Purchase and Level, the first and third get records and the second still
                // has to be bought.
                if (song->songData.unlockType != Data::SongUnlockType::SongUnlockType_Level) continue;
                if (!owned.GetDataByID(song->songData.id))
                    owned.songsOwner.emplace_back(song->songData.id,
                                                  Data::SongUnlockType::SongUnlockType_Level);
                // Also reached by a song that was owned before: it keeps its record but is drawn
                // again with the others.
                redrawn.push_back(song);
            }
            changes["songsOwner"] = owned;
            // Saved before the rows are redrawn, so that they are drawn from the new ownership.
            Data::StaticData::UpdateUserData(changes);
            RefreshMusicData(MusicOnUIEvent::Level, redrawn);
            if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
            MenuLinks::OpenNotice("congratulation", "purchased_successfully", {}, {});
        }));
}

// Songs from the Music tab.

void MainMenuSys::OnPlayAlbum(int albumID) {
    PlayAlbum(albumID, OriginalMode);
}

void MainMenuSys::OnPlaySong(int songID) {
    // Comes before the lookup, so the preview falls silent even when the ID is not in the table.
    if (sysUI) sysUI->StopMusicPreview();
    const Data::GameSongsConfigDataMap* songs = Songs();
    const Data::GameSongsConfigData* song = songs ? songs->GetDataByID(songID) : nullptr;
    if (song) PlaySong(*song, song->albumID, OriginalMode);
}

void MainMenuSys::AddOrRemoveFavouriteSong(int songID, Ref<SceneObject> favouriteIcon) {
    Data::UserData* player = Player();
    if (!player) return;
    // Edited as a copy and handed back whole in the update at the end.
    Data::FavouriteSongDataList favourites = player->songsFavourite;
    auto& list = favourites.songsFavourite;
    auto found = std::find_if(list.begin(), list.end(), [songID](auto& f) { return f.songID == songID; });
    // The press toggles: a song not in the list is added, one in the list is taken out. This is
    // kept in a flag because found is no longer valid once the list changes.
    bool nowFavourite = found == list.end();
    if (nowFavourite) {
        // The newest favourite comes first.
        list.insert(list.begin(), {songID, PubMethod::NowMilliseconds()});
    } else {
        list.erase(found);
    }
    if (favouriteIcon) favouriteIcon->SetActive(nowFavourite);
    Data::StaticData::UpdateUserData({{"songsFavourite", favourites}});
}

// The Store tab.

void MainMenuSys::OnStoreEventClick(Data::ShopType type) {
    // Kept as the current shop type whether or not a view exists to show the rows.
    currentShopTab = type;
    if (sysUI) sysUI->RefreshStoreTab(StoreShop::Rows(type), type);
}

void MainMenuSys::PurchaseItem(const Data::ShopConfigData& item, bool canPurchase) {
    // The view is needed for the purchase, so a press that arrives after the screen has closed
    // does nothing.
    if (sysUI) StoreShop::PurchaseItem(item, canPurchase, *this, sysUI.get());
}

void MainMenuSys::PurchaseSuccess(const Data::ShopConfigData& item) {
    StoreShop::PurchaseSuccess(item);
}

// The Setting tab.

void MainMenuSys::RefreshGameLanguage() {
    if (sysUI) sysUI->RefreshGameLanguage();
}

void MainMenuSys::OnButtonClick(SettingTabUIEvent evt) {
    // Only rating is handled inside the game; the other events go to the platform plugin, and
    // without one the press has no effect.
    if (evt == SettingTabUIEvent::RateUs) {
        MenuLinks::OpenRate(0);
    } else if (auto plugin = NativePluginMgr::Instance()) {
        plugin->OpenExternal(evt);
    }
}

}  // namespace Quenvar::Music
