#include "menu/MainMenuSys.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/TimerHelper.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "data/records/UserData.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Template.h"
#include "menu/CommonSys.h"
#include "menu/HomeTabUI.h"
#include "menu/MainMenuSysPara.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// Sort orders of the cover: in front of everything as the menu builds, and as a song loads.
constexpr int EntryCoverOrder = 1000;
constexpr int LoadingOrder = 100;
/// The play screen's modes and kinds of song, as it numbers them.
constexpr int OriginalMode = 1;
constexpr int OfficialSong = 0;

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

std::string SongPackage(int songID) {
    return fmt::format("{}{}", ProjectSystem::levelsPrefix, songID);
}

bool HasPackage(int songID) {
    return ProjectSystem::FindAssetBundlePath(SongPackage(songID)).has_value();
}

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
    TimerHelper::KillTimer(timerDelayShow);
}

void MainMenuSys::EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) {
    SubSysBase::EnterSys(changeSysPara);
    auto request = std::dynamic_pointer_cast<MainMenuSysPara>(changeSysPara);
    if (!request) return;
    if (request->showLoading) {
        MenuLinks::ShowLoading(true, EntryCoverOrder);
    } else {
        MenuLinks::ShowBlankBg(true, EntryCoverOrder);
    }
    QGameCore& core = QGameCore::GetInstance();
    auto root = PubMethod::GetInstanceGObyPath(MainMenuSysUI::PrefabPath, core.GetUIParentGO());
    if (!root) return;
    sysUI.reset(new MainMenuSysUI(root, this));
    musicInitialized = false;
    libraryInitialized = false;
    youtubeInitilized = false;

    InitHomeTab();
    if (!WeakMemory()) {
        if (CommonSys* bars = CommonSys::Instance()) {
            auto& tabs = bars->TabList();
            sysUI->SetYoutubeOpenStatus(true);
            InsertTab(tabs, MainMenuTab::YoutubeTab, 2);
            youtubeInitilized = true;
            sysUI->SetLibraryOpenStatus(true);
            bool hasVideo = std::find(tabs.begin(), tabs.end(), MainMenuTab::YoutubeTab) != tabs.end();
            InsertTab(tabs, MainMenuTab::LibraryTab, hasVideo ? 3 : 2);
            libraryInitialized = true;
        }
    }
    sysUI->SetStoreOpenStatus(WeakMemory());
    for (int type = 0; type < 3; ++type) RefreshReddotStatus(type);
    FinishLoading(request->showLoading, request->showAds);

    sysUI->SetStartPage(request->childSysType);
    if (CommonSys* bars = CommonSys::Instance()) bars->SetSelectedButton(sysUI->CurrentPage());

    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(Constant::POLICY_KEY, 0) == 0) {
        preferences.SetInt(Constant::SCREEN_ORG, Engine::CurrentHost().PixelSize().height);
        if (Templates::Exists(PolicyPrefab))
            PubMethod::GetInstanceGObyPath(PolicyPrefab, core.GetUIParentGO());
    }
}

void MainMenuSys::ExitSys() {
    SubSysBase::ExitSys();
    if (timerDelayShow != -1) {
        // Left within the second: the cover that the entry put up comes down now, unless a song is
        // loading under the overlay for the next screen.
        TimerHelper::KillTimer(timerDelayShow);
        timerDelayShow = -1;
        if (!songStarting) MenuLinks::ShowLoading(false, LoadingOrder);
    }
    songStarting = false;
    if (sysUI) sysUI->Destroy();
    sysUI.reset();
}

void MainMenuSys::InitHomeTab() {
    Data::UserData* player = Player();
    const Data::GameSongsConfigDataMap* songs = Songs();
    sysUI->SetRateStatus(player && player->rateValue == 5);
    mainSong.reset();
    mainSongHot.reset();
    mainSongHot1.reset();
    HomeTabUI* home = sysUI->Home();
    home->ShowDialogButtons(MenuLinks::WheelAvailable(), MenuLinks::DailyAvailable());
    const auto& owned = player ? player->songsOwner.songsOwner : std::vector<Data::OwnerSongData>{};
    int n = int(owned.size());
    if (!songs || n == 0) {
        home->ShowMainSong(false);
        home->ShowHotSong(0, false);
        home->ShowHotSong(1, false);
    } else {
        int mainIndex = Random::Range(0, n);
        int hotIndex = Random::Range(0, n);
        int hotIndex1 = Random::Range(0, n);
        // The hot songs differ from each other and from the main candidate when there are songs enough.
        while (n > 1 && hotIndex == mainIndex) hotIndex = Random::Range(0, n);
        while (n > 2 && (hotIndex1 == mainIndex || hotIndex1 == hotIndex)) hotIndex1 = Random::Range(0, n);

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
        if (anyPlayable)
            while (!HasPackage(owned[std::size_t(mainIndex)].songID)) mainIndex = Random::Range(0, n);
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

void MainMenuSys::ChooseHotAlbum() {
    hotAlbum.reset();
    const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
    Data::UserData* player = Player();
    if (sysUI && sysUI->Home()) sysUI->Home()->ShowHotAlbum(false);
    if (!albums || albums->datas.empty() || !player) return;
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

void MainMenuSys::RefreshReddotStatus(int type) {
    Data::UserData* player = Player();
    if (!sysUI || !player) return;
    switch (type) {
        case 0: {
            bool free = player->freeWheel == 0 || (!WeakMemory() && player->freeWatchWheel == 0);
            sysUI->SetReddotStatus(0, free);
            break;
        }
        case 1: {
            const Data::DailyRewardData& daily = player->dailyContinueRewards;
            sysUI->SetReddotStatus(
                1, daily.dailyContinueCount == 0 || PubMethod::GetDiffDay(daily.lastGetRewardTime) > 0);
            break;
        }
        case 2:
            sysUI->SetWatchAdsStatus(false);
            sysUI->SetReddotStatus(2, false);
            break;
        default: break;
    }
}

void MainMenuSys::FinishLoading(bool showLoading, bool) {
    TimerHelper::KillTimer(timerDelayShow);
    timerDelayShow = TimerHelper::SetTimer(Guard(this,
                                                 [this, showLoading] {
                                                     if (showLoading) {
                                                         MenuLinks::ShowLoading(false, LoadingOrder);
                                                     } else {
                                                         MenuLinks::ShowBlankBg(false, LoadingOrder);
                                                     }
                                                     TimerHelper::KillTimer(timerDelayShow);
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

void MainMenuSys::ToMainMenuTab(MainMenuTab tab, int childTab) {
    switch (tab) {
        case MainMenuTab::MusicTab:
            OnMusicUIEvent(childTab >= 0 && childTab <= 2 ? MusicOnUIEvent(childTab) : MusicOnUIEvent::Level,
                           false);
            break;
        case MainMenuTab::StoreTab:
            if (childTab < 0 || childTab > 2) return;
            currentShopTab = Data::ShopType(childTab);
            break;
        case MainMenuTab::YoutubeTab: OnYoutubeTabUIEvent(YoutubeTabEvent::MySong); break;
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

void MainMenuSys::OnMusicUIEvent(MusicOnUIEvent evt, bool) {
    currentMusicTab = evt;
}

void MainMenuSys::OnYoutubeTabUIEvent(YoutubeTabEvent evt) {
    currentYoutubeTab = evt;
}

void MainMenuSys::PlaySong(const Data::GameSongsConfigData& song, int albumID, int gameMode) {
    Data::UserData* player = Player();
    if (!player || !sysUI) return;
    if (player->life <= 0) {
        NotEnoughLife();
        return;
    }
    songStarting = true;
    MenuLinks::ShowLoading(true, LoadingOrder);
    QGameCore::GetInstance().GetResourceMgr().GetGamePlayResourceAsync(
        sysUI.get(), SongPackage(song.id), [](float progress) { MenuLinks::SetLoadingProgress(progress); },
        [this, song, albumID, gameMode](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
            std::optional<Level> level;
            if (clip && *clip && text) level = LevelFile::Parse(text->text());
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
    PlaySong(album[std::size_t(Random::Range(0, int(album.size())))], albumID, gameMode);
}

void MainMenuSys::SongLoadFailed() {
    songStarting = false;
    // Down before the notice, so that closing it by the back key leaves no overlay behind.
    MenuLinks::ShowLoading(false, LoadingOrder);
    MenuLinks::OpenNotice("error", "error_network", {}, [] { MenuLinks::ShowLoading(false, LoadingOrder); });
}

void MainMenuSys::NotEnoughLife() {
    MenuLinks::OpenConfirm("notice", "not_enough_life", {}, "confirm_ok", "confirm_buy", [] {
        if (CommonSys* bars = CommonSys::Instance()) bars->OnUIEvent(CommonUIEventType::AddLife);
    });
}

void MainMenuSys::OnPlayClick() {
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
    if (int(hotAlbum->costType) == 2) return;
    MenuLinks::OpenConfirm("confirm_purchase", "confirm_purchase_album", {hotAlbum->albumName}, "confirm_no",
                           "confirm_yes", Guard(this, [this] { BuyHotAlbum(); }));
}

void MainMenuSys::BuyHotAlbum() {
    Data::UserData* player = Player();
    if (!hotAlbum || !player) return;
    GameAudioMgr& audio = QGameCore::GetInstance().GetAudioMgr();
    Data::UserDataChanges changes;
    float price = hotAlbum->costValue;
    bool gold = hotAlbum->costType == Data::CostType::CostType_Gold;
    if (gold || hotAlbum->costType == Data::CostType::CostType_Diamon) {
        float balance = float(gold ? player->gold : player->diamon);
        if (price > balance) {
            audio.MakeAudioOn("Sounds/buy_fail");
            MenuLinks::OpenConfirm(
                "purchase_failed", gold ? "not_enough_gold" : "not_enough_diamond", {}, "confirm_ok",
                "confirm_buy", [gold] {
                    if (CommonSys* bars = CommonSys::Instance())
                        bars->OnUIEvent(gold ? CommonUIEventType::AddGold : CommonUIEventType::AddDiamon);
                });
            return;
        }
        changes[gold ? "gold" : "diamon"] = double(balance - price);
    }
    audio.MakeAudioOn("Sounds/unlock");
    std::vector<std::int32_t> albums = player->albumsOwner;
    albums.push_back(hotAlbum->id);
    Data::SongOwnerDataList owned = player->songsOwner;
    if (const Data::GameSongsConfigDataMap* songs = Songs())
        for (const Data::GameSongsConfigData& song : songs->GetSongsOnAlbum(hotAlbum->id))
            // A song already owned keeps its one record and its best run.
            if (!owned.GetDataByID(song.id)) owned.songsOwner.emplace_back(song.id, song.unlockType);
    changes["albumsOwner"] = albums;
    changes["songsOwner"] = owned;
    Data::StaticData::UpdateUserData(changes);
    MenuLinks::OpenNotice("congratulation", "purchased_album", {hotAlbum->albumName}, {});
    ChooseHotAlbum();
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
}

void MainMenuSys::OnMoreGameClick() {
    QenFunc::ShowMoreApp();
}

void MainMenuSys::OnRetryLuckyBox(bool, int) {}

}  // namespace Quenvar::Music
