/*
 * Connects the play screen's hooks to the display, result, sound, dialog and reward code, and
 * gathers a song's facts from the tables or the player's libraries. InstallPlayHooks only stores
 * small lambdas; the singletons behind them are fetched at each call, not at installation.
 * GetAnalyticInfo packs a song's source, group and position into one number.
 */
#include "gameplay/GamePlayLinks.h"

#include <algorithm>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/GameAudioMgr.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/StaticData.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/GameDialogMgr.h"
#include "gameplay/GamePlayDisplayUI.h"
#include "gameplay/ResultHandOff.h"

namespace Quenvar::Music::GamePlayLinks {
namespace {

// Each source counts up from its own base. Official numbers add 100 for each group and 1 for each
// place in it, so they stay distinct while a group holds at most 100 songs and group numbers stay
// below 1000.
constexpr int OfficialInAlbum = 200000;
constexpr int OfficialInLevel = 100000;
constexpr int LocalBase = 300000;
constexpr int VideoListBase = 400000;
constexpr int OwnListBase = 500000;
constexpr int PerGroup = 100;

/// The place of `id` in `ids`, or -1.
template <class Range, class Id>
int IndexIn(const Range& range, int id, Id idOf) {
    int index = 0;
    for (const auto& item : range) {
        if (idOf(item) == id) return index;
        ++index;
    }
    return -1;
}

}  // namespace

SongFacts GetAnalyticInfo(GameType type, int songId) {
    SongFacts facts;
    const auto& statics = Data::StaticData::Current();
    switch (type) {
        case GameType::Official: {
            const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
            const Data::GameSongsConfigData* row = songs ? songs->GetDataByID(songId) : nullptr;
            if (!row) {
                // An unknown song gets 99999, just under the first level number, and its texts
                // stay empty.
                facts.number = OfficialInLevel - 1;
                break;
            }
            facts.name = row->songName;
            facts.artist = row->authur;
            auto byId = [](const Data::GameSongsConfigData& song) { return song.id; };
            // A positive album id selects numbering by album, and the rest are numbered by unlock
            // level. The fourth song of the third album gets 200000 + 3 + 200 = 200203.
            if (row->albumID > 0) {
                const auto* albums = Data::LocalDataManager::GetLocalDataMap<Data::GameAlbumsConfigDataMap>();
                int album = -1;
                if (albums) {
                    album = IndexIn(albums->datas, row->albumID, [](auto& a) { return a.id; });
                    if (const auto* found = albums->GetAlbumByID(row->albumID))
                        facts.album = found->albumName;
                }
                // The song table needs no second null check, because the row was found through it.
                facts.number = OfficialInAlbum + IndexIn(songs->GetSongsOnAlbum(row->albumID), songId, byId) +
                               PerGroup * album;
            } else {
                // The level's own value is the group here, not its place in a list: the third song
                // of level 7 gets 100000 + 2 + 700 = 100702.
                facts.number = OfficialInLevel +
                               IndexIn(songs->GetSongByLevel(row->unlockLevel), songId, byId) +
                               PerGroup * row->unlockLevel;
            }
            break;
        }
        case GameType::Local: {
            // Set before the check, so a library that is not there gives 299999. A song absent
            // from the list comes to the same number through IndexIn's -1.
            facts.number = LocalBase - 1;
            if (!statics.userLibraryData) break;
            const auto& list = statics.userLibraryData->songList.songList;
            facts.number = LocalBase + IndexIn(list, songId, [](auto& song) { return song.ID; });
            if (const auto* song = statics.userLibraryData->songList.GetDataByID(songId)) {
                facts.name = song->ti;
                facts.artist = song->ar;
            }
            break;
        }
        case GameType::Youtube: {
            // 499999 remains when there is no data or when neither list has the song.
            facts.number = OwnListBase - 1;
            if (!statics.userYoutubeData) break;
            const auto& videos = statics.userYoutubeData->songList;
            auto byId = [](auto& song) { return song.ID; };
            // The video list is asked first, so a song in both lists is numbered from 400000; the
            // third one there gets 400002.
            if (const auto* song = videos.GetDataByID(songId)) {
                facts.number = VideoListBase + IndexIn(videos.songList, songId, byId);
                facts.name = song->ti;
                facts.artist = song->ar;
            } else if (const auto* own = statics.userYoutubeData->myList.GetDataByID(songId)) {
                facts.number =
                    OwnListBase + IndexIn(statics.userYoutubeData->myList.myListSongYoutube, songId, byId);
                facts.name = own->ti;
                facts.artist = own->ar;
            }
            break;
        }
    }
    return facts;
}

void NetworkErrorToMenu() {
    // The call only opens the notice; the way to the menu is in the callback handed to the dialog.
    GameDialogMgr::GetInstance().OpenCongratulationDialog(
        "error", "error_network", {},
        [] {
            LoadingUIMgr::GetInstance().ShowLoading(false, LoadingUIMgr::DefaultOrder);
            PubMethod::ToYoutubeTabOnline(true, false, false);
        },
        true);
}

void InstallPlayHooks() {
    // Assignment replaces an earlier hook, so installing twice leaves the same result. The
    // hideLoading, backToMenu and backKey hooks are not touched here.
    GamePlayHooks& hooks = GamePlayHooks::Current();
    hooks.makeDisplay = [](GamePlaySysUI& view, GameType type) {
        return GamePlayDisplayUI::Make(view, type);
    };
    hooks.showResult = [](GamePlaySys& run) { ResultHandOff::ChangedShowResultGame(run); };
    hooks.playEffect = [](std::string_view sound) {
        // Without a game core the sound is dropped, and GetInstance is not reached.
        if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(sound);
    };
    hooks.addPlayerReward = [](const Data::RewardData& reward) { PubMethod::AddPlayerReward({reward}, 0); };
    hooks.songFacts = [](GameType type, int songId) { return GetAnalyticInfo(type, songId); };
    hooks.openNotice = [](std::string_view title, std::string_view content, Action closed) {
        GameDialogMgr::GetInstance().OpenCongratulationDialog(std::string(title), std::string(content), {},
                                                              std::move(closed), true);
    };
    hooks.networkError = [] { NetworkErrorToMenu(); };
    hooks.hideRetryDialog = [] {
        DialogBase* retry = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::RetryDialog);
        // Hides the dialog only if it exists and is showing, so the hook can be called whether or
        // not a retry was offered.
        if (retry && retry->IsShowing()) retry->HideDialog();
    };
}

}  // namespace Quenvar::Music::GamePlayLinks
