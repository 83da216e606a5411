/*
 * Runs the screen that follows a run. Entering it copies the record out of the request into
 * `data`, builds the view, grants the rewards and starts the cover timer; leaving it stops both
 * timers and takes the view down. Clicks come back from the view through the callback interface: a
 * restart or a next song first checks lives, waits for the click sound, then sends a
 * `GamePlaySysPara` as a ChangeSys event. The kind, stars, album and id in `data` decide which
 * song comes next. The songs already played in a row are kept in static lists of `MainMenuSys`, so
 * they outlast one visit to this screen.
 */
#include "gameplay/GamePlayResultSys.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/TimerHelper.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/StaticData.h"
#include "data/level/LevelFile.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gameplay/GamePlayLinks.h"
#include "gameplay/GamePlayResultSysUI.h"
#include "gameplay/GamePlaySysPara.h"
#include "gameplay/ResultHandOff.h"
#include "menu/CommonSys.h"
#include "menu/MainMenuSys.h"
#include "menu/Prices.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {
namespace {

constexpr int LoadingOrder = LoadingUIMgr::DefaultOrder;
// The cover countdown is counted in calls of the timer, so `CoverSeconds` means seconds only while
// this period is 1.
constexpr int CoverPeriodSeconds = 1;

// Null while there is no user data, so callers test it. The pointer leads straight into the shared
// record; code that runs later, in a dialog's or loader's callback, asks for it again instead of
// keeping an old one.
Data::UserData* Player() {
    auto& player = Data::StaticData::Current().userData;
    return player ? &*player : nullptr;
}

// Can be null, and each caller gives up quietly in that case.
const Data::GameSongsConfigDataMap* Songs() {
    return Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps the played lists free of duplicates, so replaying one song does not make them grow.
void AddOnce(std::vector<int>& ids, int id) {
    if (!Contains(ids, id)) ids.push_back(id);
}

// Hands the request over to the event manager as a change of screen; the caller gives up its share
// of it.
void Send(std::shared_ptr<GamePlaySysPara> request) {
    GameEvent event(EventMainType::ChangeSys, std::move(request));
    QGameCore::GetInstance().GetEventMgr().SendEvent(event);
}

void RefreshTopBar() {
    if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
}

}  // namespace

// The hooks go in here and not in `EnterSys`, because a run is played before this screen is
// entered for the first time.
GamePlayResultSys::GamePlayResultSys() : SubSysBase(ESubSys::GAMEPLAYRESULT_SYS) {
    GamePlayLinks::InstallPlayHooks();
}

// Both timer callbacks use `this`, so they are stopped before the members go. An id of -1 stands
// for no timer and is passed on as it is.
GamePlayResultSys::~GamePlayResultSys() {
    TimerHelper::KillTimer(timerID);
    TimerHelper::KillTimer(clickTimer);
    // The engine may be going: free the view now rather than at a frame's end that will not come.
    delete sysUI.release();
}

std::string GamePlayResultSys::GetParamKey(std::string_view eventName, std::string_view paramName) {
    return fmt::format("{}_{}", eventName, paramName);
}

// A request of another type gets the base class's entry and nothing more: no view, no rewards, and
// `data` stays as it was.
void GamePlayResultSys::EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) {
    SubSysBase::EnterSys(changeSysPara);
    auto request = std::dynamic_pointer_cast<GamePlayResultSysPara>(changeSysPara);
    if (!request) return;
    para = std::move(request);
    data = para->data;

    QGameCore& core = QGameCore::GetInstance();
    // With no root there is no view, yet the rewards are still granted and the timer still runs,
    // which is why each later use of `sysUI` is tested. `SetData` comes before the rewards are
    // added, so the next-song button is decided from the level the player had until then.
    if (auto root = PubMethod::GetInstanceGObyPath(GamePlayResultSysUI::PrefabPath, core.GetUIParentGO())) {
        sysUI = MakeOwned<GamePlayResultSysUI>(root, this);
        sysUI->SetData(data);
    }
    // Granted here, once for each run: the record itself is only shown.
    PubMethod::AddPlayerReward(data.rewards, data.unlockLevel);
    core.GetAudioMgr().MakeAudioOn(ResultSound);
    // Only a show: the gold was added above. The bonus counts too, so a reward of 50 with a bonus
    // of 10 asks for 60 coins.
    if (sysUI)
        for (const auto& reward : data.rewards)
            if (reward.rewardType == Data::RewardType::RewardType_Gold)
                sysUI->FlyGold(reward.rewardCount + reward.rewardCountBonus);

    // Entering again without leaving would otherwise leave an older countdown running beside the
    // new one.
    TimerHelper::KillTimer(timerID);
    timePause = CoverSeconds;
    if (sysUI) sysUI->PausePanel(true);
    timerID = TimerHelper::SetRepeatTimer(Guard(this,
                                                [this] {
                                                    // The test reads the count before lowering it. From
                                                    // 0 the first call already passes and lifts the
                                                    // cover, about one second in; from 2 the calls see
                                                    // 2, 1 and 0, and the third lifts it.
                                                    if (timePause-- > 0) return;
                                                    // The timer repeats until it is killed, so it has to
                                                    // end itself here.
                                                    TimerHelper::KillTimer(timerID);
                                                    timerID = -1;
                                                    if (sysUI) sysUI->PausePanel(false);
                                                }),
                                          float(CoverPeriodSeconds));
}

// Killing the click timer drops an action that was clicked but has not run yet, so it cannot
// change the screen after the player has left. `Destroy` is called before the view is released,
// since it cuts the callback and removes the scene object at once rather than when the view is
// freed.
void GamePlayResultSys::ExitSys() {
    SubSysBase::ExitSys();
    TimerHelper::KillTimer(timerID);
    timerID = -1;
    TimerHelper::KillTimer(clickTimer);
    clickTimer = -1;
    if (sysUI) sysUI->Destroy();
    sysUI.reset();
}

// There is one pending action at most: a second click within the delay replaces the first, so a
// quick double click starts one run, not two.
void GamePlayResultSys::AfterClick(Action action) {
    TimerHelper::KillTimer(clickTimer);
    clickTimer = TimerHelper::SetTimer(Guard(this,
                                             [this, action] {
                                                 // Cleared before the action runs. The action may
                                                 // leave this screen or set a new click timer, and
                                                 // clearing afterwards would wipe out the new id.
                                                 clickTimer = -1;
                                                 action();
                                             }),
                                       Constant::DELAY_FOR_BUTTON_SOUND);
}

int GamePlayResultSys::LivesNeeded() const {
    return data.gameType == GameType::Official ? 1 : 2;
}

// The tab is set before the change of screen, so that it is already in place when the menu comes
// up.
void GamePlayResultSys::OnToMainMenu() {
    AfterClick([] {
        MainMenuSys::currentTab = MainMenuTab::HomeTab;
        PubMethod::ToMainMenu(false, false, false);
    });
}

// Offers lives without remembering what the player wanted to do. Callers return right after it,
// and the player clicks again once there are lives.
void GamePlayResultSys::AskForLives() {
    GameDialogMgr::GetInstance().OpenConfirmDialog(
        "notice", "not_enough_life", {}, "confirm_ok", "confirm_buy",
        [] {
            if (CommonSys* bars = CommonSys::Instance()) bars->OnUIEvent(CommonUIEventType::AddLife);
        },
        {}, true);
}

// Takes one of three ways: enough lives restart the run, enough gold offers a purchase on the
// spot, and otherwise the player is pointed to the store. A device song with one life left
// therefore goes to the second or third way, while a built-in song restarts. No lives are taken
// here.
void GamePlayResultSys::OnRestart() {
    Data::UserData* player = Player();
    if (!player) return;
    if (player->life >= LivesNeeded()) {
        AfterClick([this] { Restart(); });
        return;
    }
    // The gold must cover the whole pack, not just the missing life: at 10 gold a life and 3 lives
    // a pack, 30 gold opens this dialog and 29 does not.
    if (player->gold >= Constant::COST_REPLAY_BUY_LIFE * Constant::BUY_LIFE_COUNT_PER_REPLAY) {
        GameDialogMgr::GetInstance().OpenBuyLifeDialog(
            Guard(this, [this] { BuyLivesAndRestart(); }), Guard(this, [this] {
                // The dialog is closed before the delay starts, so it does not stay over the
                // screen while the click sounds.
                GameDialogMgr::GetInstance().CloseDialog();
                AfterClick([] {
                    PubMethod::ToMainMenu(false, false, false);
                    PubMethod::GoToStore(Data::ShopType::ShopType_Life);
                });
            }));
        return;
    }
    GameDialogMgr::GetInstance().OpenConfirmDialog(
        "notice", "not_enough_life", {}, "confirm_ok", "confirm_buy",
        [] {
            // The store is a tab of the menu, so the menu has to come up before the store page is
            // asked for.
            PubMethod::ToMainMenu(false, false, false);
            if (CommonSys* bars = CommonSys::Instance()) bars->SetSelectedButton(MainMenuTab::StoreTab);
            PubMethod::GoToStore(Data::ShopType::ShopType_Life);
        },
        {}, true);
}

// Goes through `OnRestart` again instead of restarting directly, so the lives are counted anew; if
// the pack still leaves too few, the player is asked once more. A purchase that fails ends here,
// with the dialog closed and the result screen still up.
void GamePlayResultSys::BuyLivesAndRestart() {
    GameDialogMgr::GetInstance().CloseDialog();
    if (!BuyLifeDialog::PurchaseLives()) return;
    OnRestart();
}

void GamePlayResultSys::Restart() {
    LoadingUIMgr::GetInstance().ShowLoading(true, LoadingOrder);
    // `data` still holds the clip and the level of the last run, so nothing is loaded again and
    // the same difficulty and mode are used.
    auto play = [this] {
        // The play screen loads its own scene; the overlay comes down once the run is built.
        Send(std::make_shared<GamePlaySysPara>(true, data.songID, data.difficultLevel, data.clip,
                                               data.videoPath, data.level, data.unlockLevel, "", data.albumId,
                                               data.gameMode, data.gameType, false, data.duration));
    };
    if (data.gameType != GameType::Youtube) {
        play();
        return;
    }
    // The answer comes later, so `play` is copied into the callback; a reference would point to a
    // local that is gone by then.
    QGameCore::GetInstance().HasInternet(Guard(this, [play](bool connected) {
        if (connected) {
            play();
        } else {
            GamePlayLinks::NetworkErrorToMenu();
        }
    }));
}

// A toggle: a song in the list is taken out, one that is missing is added with the present time.
// The work is done on a copy, and the player's record changes only when the whole list is saved.
void GamePlayResultSys::OnAddFavourite() {
    Data::UserData* player = Player();
    if (!player) return;
    Data::FavouriteSongDataList favourites = player->songsFavourite;
    auto& list = favourites.songsFavourite;
    auto found =
        std::find_if(list.begin(), list.end(), [this](auto& song) { return song.songID == data.songID; });
    // Worked out before the list changes, because `push_back` can make `found` invalid.
    bool favourite = found == list.end();
    if (favourite) {
        Data::FavouriteSongData added;
        added.songID = data.songID;
        added.addtime = PubMethod::NowMilliseconds();
        list.push_back(added);
    } else {
        list.erase(found);
    }
    Data::StaticData::UpdateUserData({{"songsFavourite", favourites}});
    if (sysUI) sysUI->SetFavouriteState(favourite);
}

void GamePlayResultSys::OnBonusClick(Ref<SceneObject>) {}

// The lives are checked at once, by the kind of the run just played, while the next song is chosen
// only after the click has sounded. The loaders further on check lives again, as they can be
// reached in other ways.
void GamePlayResultSys::OnNextPlay() {
    Data::UserData* player = Player();
    if (!player) return;
    if (player->life < LivesNeeded()) {
        AskForLives();
        return;
    }
    AfterClick([this] {
        switch (data.gameType) {
            case GameType::Local: PlayNextLocal(); break;
            case GameType::Official: PlayNextOfficial(); break;
            case GameType::Youtube: NextPlayYoutube(); break;
        }
    });
}

// A run without a star is not noted as played, so the same song can be drawn again. With songs 1,
// 2 and 3 in the library, 1 noted before and a star just won on 2, only 3 is left. When none is
// left, or there is no library, a video song is looked for instead.
void GamePlayResultSys::PlayNextLocal() {
    if (data.star > 0) AddOnce(MainMenuSys::localSongPlay, data.songID);
    const auto& library = Data::StaticData::Current().userLibraryData;
    std::vector<int> candidates;
    if (library)
        for (const auto& song : library->songList.songList)
            if (!Contains(MainMenuSys::localSongPlay, song.ID)) candidates.push_back(song.ID);
    if (candidates.empty()) {
        NextPlayYoutube();
        return;
    }
    // The upper bound is left out of the draw, so three candidates give index 0, 1 or 2. The empty
    // case has returned above and never gets here.
    PlayNextSongLocal(candidates[std::size_t(Random::Range(0, int(candidates.size())))]);
}

void GamePlayResultSys::PlayNextOfficial() {
    // Both must hold: the run belonged to an album and the Album tab is the current one. An album
    // song started from another tab goes on through the level songs below.
    if (data.albumId > 0 && MainMenuSys::currentMusicTab == MusicOnUIEvent::Album) {
        PlayAlbum(data.albumId, GameMode::Original, data.songID);
        return;
    }
    const Data::GameSongsConfigDataMap* songs = Songs();
    if (!songs) return;
    // A reference to the shared list, so clearing it below starts the round again for the menu as
    // well. With songs 1, 2 and 3 in level 0 and 1 and 2 played, 3 comes next; with all three
    // played the list is emptied and 1 is taken.
    auto& played = MainMenuSys::levelSongPlay;
    // The next song is the first of level 0 not yet played in a row; every new player owns them all.
    std::vector<Data::GameSongsConfigData> candidates;
    if (data.unlockLevel > ResultHandOff::MaxPlayerLevel) {
        candidates = songs->GetSongByLevel(data.unlockLevel);
    } else {
        for (auto& song : songs->GetSongByLevel(0))
            if (!Contains(played, song.id)) candidates.push_back(song);
    }
    if (candidates.empty()) {
        // Every song has been played in a row: the round starts again.
        played.clear();
        candidates = songs->GetSongByLevel(0);
    }
    // The first in table order is taken, with no draw. An empty level leaves the player on this
    // screen.
    if (!candidates.empty()) NextPlayLevelSong(candidates.front());
}

// A song that is not owned or not active is passed over without a notice, and the player stays on
// this screen.
void GamePlayResultSys::NextPlayLevelSong(const Data::GameSongsConfigData& row) {
    Data::UserData* player = Player();
    if (!player) return;
    const Data::OwnerSongData* owned = player->songsOwner.GetDataByID(row.id);
    if (!owned || !owned->active) return;
    PlayNextSong(row.id);
}

void GamePlayResultSys::PlayNextSong(int songId) {
    Data::UserData* player = Player();
    const Data::GameSongsConfigDataMap* songs = Songs();
    if (!player || !songs) return;
    if (player->life <= 0) {
        AskForLives();
        return;
    }
    const Data::GameSongsConfigData* row = songs->GetDataByID(songId);
    if (!row) return;
    // The album comes from the song's own row, not from the run just played.
    PlayOfficial(*row, row->albumID, GameMode::Original);
}

// Raises the overlay, loads the package named by the levels prefix and the song's id, and sends
// the play request when it arrives. Lives are not checked here; callers must have done so.
void GamePlayResultSys::PlayOfficial(const Data::GameSongsConfigData& row, int albumID, GameMode mode) {
    LoadingUIMgr::GetInstance().ShowLoading(true, LoadingOrder);
    // The row is copied into the callback because `PlayAlbum` and `PlayNextOfficial` pass an
    // element of a local vector, which is gone before the package arrives.
    QGameCore::GetInstance().GetResourceMgr().GetGamePlayResourceAsync(
        this, fmt::format("{}{}", ProjectSystem::levelsPrefix, row.id),
        [](float progress) { LoadingUIMgr::GetInstance().SetLoadingProgress(progress); },
        [this, row, albumID, mode](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
            std::optional<Level> level;
            // Three things can be missing: the clip's optional may be empty, the clip in it may be
            // unset, or there may be no text. The text is parsed only when all are there, and one
            // that cannot be parsed ends in the same notice.
            if (clip && *clip && text) level = LevelFile::Parse(text->text());
            if (!level) {
                SongLoadFailed();
                return;
            }
            Send(std::make_shared<GamePlaySysPara>(true, row.id, row.difficultLevel, *clip, "",
                                                   std::move(level), row.unlockLevel, "", albumID, mode,
                                                   GameType::Official, true, 0));
        },
        [this] { SongLoadFailed(); });
}

// The shared end of both loaders, which raise the overlay before they start.
void GamePlayResultSys::SongLoadFailed() {
    // Down before the notice, so that closing it by the back key leaves no overlay behind.
    LoadingUIMgr::GetInstance().ShowLoading(false, LoadingOrder);
    GameDialogMgr::GetInstance().OpenCongratulationDialog(
        "error", "error_network", {}, [] { LoadingUIMgr::GetInstance().ShowLoading(false, LoadingOrder); },
        true);
}

// The song's files lie on the device, so read permission is asked for first. Everything else waits
// inside the callback, because the player's lives and the library can change before the answer
// comes.
void GamePlayResultSys::PlayNextSongLocal(int songId) {
    auto plugin = NativePluginMgr::Instance();
    if (!plugin) return;
    plugin->NativeCheckReadPermission(Guard(this, [this, songId] {
        Data::UserData* player = Player();
        const auto& library = Data::StaticData::Current().userLibraryData;
        if (!player || !library) return;
        // The same two lives that `LivesNeeded` gives for a device song; the two have to change
        // together.
        if (player->life < 2) {
            AskForLives();
            return;
        }
        const Data::LibrarySongData* song = library->songList.GetDataByID(songId);
        if (!song) return;
        // Copied out because `song` points into the library, which may have changed by the time
        // the files are loaded.
        int albumID = song->AlbumID;
        LoadingUIMgr::GetInstance().ShowLoading(true, LoadingOrder);
        QGameCore::GetInstance().GetResourceMgr().GetExternalGamePlayResourceAsync(
            this, song->Path, song->LevelPath,
            [this, songId, albumID](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
                std::optional<Level> level;
                if (clip && *clip && text) level = LevelFile::Parse(text->text());
                // A song whose file has gone, or whose level cannot be read, is told like any other that
                // cannot load.
                if (!level) {
                    SongLoadFailed();
                    return;
                }
                // The upper bound is left out of the draw, so the added 1 lets the highest
                // difficulty come up too.
                int difficulty = Random::Range(1, Constant::MAX_DIFFICULT_LEVEL + 1);
                Send(std::make_shared<GamePlaySysPara>(true, songId, difficulty, *clip, "", std::move(level),
                                                       0, "", albumID, GameMode::Original, GameType::Local,
                                                       true, 0));
            });
    }));
}

void GamePlayResultSys::NextPlayYoutube() {
    QGameCore::GetInstance().HasInternet(Guard(this, [this](bool connected) {
        if (!connected) {
            GamePlayLinks::NetworkErrorToMenu();
            return;
        }
        // Candidates are the ids in `news` without the one just played and without those in
        // `hard`. With a, b and c in `news`, c in `hard` and a just played, only b remains.
        const auto& config = QGameCore::GetInstance().YoutubeSelectedClient();
        std::vector<std::string> ids;
        for (const auto& id : config.news)
            if (id != data.vId && std::find(config.hard.begin(), config.hard.end(), id) == config.hard.end())
                ids.push_back(id);
        // Has to come before the draw, which would otherwise index into an empty list.
        if (ids.empty()) return;
        const std::string& drawn = ids[std::size_t(Random::Range(0, int(ids.size())))];
        const auto& videos = Data::StaticData::Current().userYoutubeData;
        const Data::YoutubeSongData* song = videos ? videos->songList.GetDataByVideoId(drawn) : nullptr;
        // The drawn id comes from the server's list and need not be among the songs held in the
        // player's data.
        if (!song) return;
        // The next video song is chosen, and its row made, but video songs are not played: it goes no
        // further.
        OnPlayYoutube(std::make_shared<YoutubeVideoModel>(
            *song, nullptr, YoutubeVideoModel::MakeLevelSuccess{}, true, YoutubeTabEvent::MySong));
    }));
}

void GamePlayResultSys::OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>&) {}

// `songId` is the song just finished, and it counts as played only with a star. In an album of 4,
// 5 and 6 with nothing played yet, a star on 4 leads to 5, while a run without one brings 4 again.
void GamePlayResultSys::PlayAlbum(int albumID, GameMode mode, int songId) {
    const Data::GameSongsConfigDataMap* songs = Songs();
    Data::UserData* player = Player();
    if (!songs || !player) return;
    if (data.star > 0) AddOnce(MainMenuSys::albumSongPlay, songId);
    std::vector<Data::GameSongsConfigData> candidates;
    for (auto& song : songs->GetSongsOnAlbum(albumID))
        if (!Contains(MainMenuSys::albumSongPlay, song.id)) candidates.push_back(song);
    if (!candidates.empty()) {
        // Only the original mode asks for a life here; another mode starts without one.
        if (mode == GameMode::Original && player->life < 1) {
            AskForLives();
            return;
        }
        PlayOfficial(candidates.front(), albumID, mode);
        return;
    }
    // The album is finished: the first album not owned is offered.
    const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
    if (!albums) return;
    const Data::GameAlbumsConfigData* offer = nullptr;
    // The first in table order is offered, whatever its price.
    for (const auto& album : albums->datas)
        if (std::find(player->albumsOwner.begin(), player->albumsOwner.end(), album.id) ==
            player->albumsOwner.end()) {
            offer = &album;
            break;
        }
    if (!offer) return;
    // The id and the price are copied because the dialog's callbacks run after this method has
    // returned.
    int offered = offer->id;
    float price = offer->costValue;
    GameDialogMgr& dialogs = GameDialogMgr::GetInstance();
    // Makes the callback that opens one page of the top bar. It captures nothing from this method,
    // so it can itself be copied into the gold callback, which runs later.
    auto storeFor = [](CommonUIEventType page) {
        return [page] {
            if (CommonSys* bars = CommonSys::Instance()) bars->OnUIEvent(page);
        };
    };
    switch (offer->costType) {
        case Data::CostType::CostType_Diamon:
            // Diamonds are compared before the purchase dialog opens: with a price of 100, a
            // balance of 99 leads to the store notice and 100 goes on to the purchase.
            if (price > float(player->diamon)) {
                dialogs.OpenConfirmDialog("purchase_failed", "not_enough_diamond", {}, "confirm_ok",
                                          "confirm_buy", storeFor(CommonUIEventType::AddDiamon), {}, true);
                return;
            }
            dialogs.OpenPlayBuyDialog("confirm_purchase", "confirm_purchase_item", {offer->albumName}, false,
                                      Data::SongUnlockType::SongUnlockType_Purchase, offer->costType, price,
                                      Guard(this, [this, offered] { BuyAlbum(offered); }), [] {
                                          GameDialogMgr::GetInstance().OpenCongratulationDialog(
                                              "error", "not_enough_diamond", {}, {});
                                      });
            return;
        // Gold is compared only once the player confirms, against the balance held at that moment,
        // so the dialog opens even for a player who cannot pay.
        case Data::CostType::CostType_Gold:
            dialogs.OpenPlayBuyDialog(
                "confirm_purchase", "confirm_purchase_item", {offer->albumName}, false,
                Data::SongUnlockType::SongUnlockType_Purchase, offer->costType, price,
                Guard(this,
                      [this, offered, price, storeFor] {
                          Data::UserData* buyer = Player();
                          if (!buyer) return;
                          if (price > float(buyer->gold)) {
                              GameDialogMgr::GetInstance().OpenConfirmDialog(
                                  "purchase_failed", "not_enough_gold", {}, "confirm_ok", "confirm_buy",
                                  storeFor(CommonUIEventType::AddGold), {}, true);
                              return;
                          }
                          BuyAlbum(offered);
                      }),
                [] {
                    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", "not_enough_gold", {}, {});
                });
            return;
        // An album with any other kind of price is not offered, and the click ends here.
        default: return;
    }
}

// Works on copies and saves at the end, so a missing table, an unknown album or a balance that is
// too small leaves the player's data unchanged.
void GamePlayResultSys::BuyAlbum(int albumID) {
    Data::UserData* player = Player();
    const Data::GameSongsConfigDataMap* songs = Songs();
    const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
    const Data::GameAlbumsConfigData* album = albums ? albums->GetAlbumByID(albumID) : nullptr;
    if (!player || !songs || !album) return;
    // Paid as the menu pays: a whole price from a whole balance, which single precision would round.
    std::optional<std::int32_t> left = Prices::AfterPaying(*player, album->costType, album->costValue);
    if (!left) return;
    std::vector<std::int32_t> owned = player->albumsOwner;
    owned.push_back(albumID);
    Data::SongOwnerDataList ownedSongs = player->songsOwner;
    // With songs 7, 8 and 9 in the album and 8 already owned, records are added for 7 and 9.
    for (const auto& song : songs->GetSongsOnAlbum(albumID))
        // A song already owned keeps its one record and its best run.
        if (!ownedSongs.GetDataByID(song.id)) ownedSongs.songsOwner.emplace_back(song.id, song.unlockType);
    // The new balance, the album and its songs go into one update, so none of them is passed on
    // without the others.
    Data::StaticData::UpdateUserData({{std::string(Prices::Key(album->costType)), *left},
                                      {"albumsOwner", owned},
                                      {"songsOwner", ownedSongs}});
    RefreshTopBar();
    // The album is owned by now, so this call looks through its songs and cannot offer the same
    // album again.
    PlayAlbum(albumID, GameMode::Original, data.songID);
}

// `save` may already carry the caller's own changes, such as the price paid; the songs are added
// to it and all of it is written in one update. Without user data nothing is written and `save`
// stays as it was. A song already owned keeps its record.
void GamePlayResultSys::PurchaseSongSuccess(int songID, Data::UserDataChanges& save) {
    Data::UserData* player = Player();
    if (!player) return;
    Data::SongOwnerDataList owned = player->songsOwner;
    if (!owned.GetDataByID(songID))
        owned.songsOwner.emplace_back(songID, Data::SongUnlockType::SongUnlockType_Purchase);
    save["songsOwner"] = owned;
    Data::StaticData::UpdateUserData(save);
    RefreshTopBar();
}

}  // namespace Quenvar::Music
