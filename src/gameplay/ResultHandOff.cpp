/*
 * Turns a finished run into a result record and stored progress, then loads the menu's scene and
 * sends the event that opens the result screen. RecordRun copies the request and the run's
 * counters, prices the run against the stars stored so far, then applies the level rule and the
 * new bests to a copy of the owned songs. What differs is written back in one update. The list of
 * songs counted as played belongs to MainMenuSys, so the level rule adds to state that outlives
 * this call.
 */
#include "gameplay/ResultHandOff.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "core/app/QGameCore.h"
#include "core/services/GameEventMgr.h"
#include "core/services/LevelMgr.h"
#include "core/services/PubMethodFormat.h"
#include "data/StaticData.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/PlayRewardConfigDataMap.h"
#include "gameplay/GamePlayResultSysPara.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "menu/MainMenuSys.h"

namespace Quenvar::Music::ResultHandOff {
namespace {

// Caps both the table rows that are paid and the star count that is stored.
constexpr int MostStars = 6;
/// The table's bonuses are paid for new stars only while the song had at most this many.
constexpr int MostStarsBeforeBonus = 5;
constexpr std::string_view MenuScene = "MainMenu";

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The double-reward offer is open unless it was taken today: the stored moment's date (read at offset 0)
/// against today's local date.
bool CanWatchx2(const Data::UserData& player, int songID) {
    auto taken = player.songWatchx2.find(songID);
    // No entry means the double reward was never taken for this song.
    if (taken == player.songWatchx2.end()) return true;
    std::time_t then = std::time_t(taken->second / 1000);
    std::time_t now = std::time_t(PubMethod::NowMilliseconds() / 1000);
    std::tm thenDate{}, today{};
    gmtime_r(&then, &thenDate);
    localtime_r(&now, &today);
    return thenDate.tm_mday != today.tm_mday || thenDate.tm_mon != today.tm_mon ||
           thenDate.tm_year != today.tm_year;
}

}  // namespace

// For example, 300 notes, 2 stars and an end at note 50 give 50 + 2 × 300 = 650, so 6 experience
// and 65 gold before the table is read.
std::vector<Data::RewardData> GetRewardData(int notes, int nodeIndex, int star,
                                            const Data::OwnerSongData* owned) {
    if (!owned) return {};
    // Whole numbers, as the player sees them: an integer division cannot round 130 tenths down to 12.
    std::int64_t played = std::int64_t(nodeIndex) + std::int64_t(star) * notes;
    Data::RewardData exp(Data::RewardType::RewardType_Exp,
                         std::int32_t(std::max<std::int64_t>(played, 0) / 100));
    Data::RewardData gold(Data::RewardType::RewardType_Gold,
                          std::int32_t(std::max<std::int64_t>(played, 0) / 10));
    int before = owned->highestStar;
    // Pays each star above the old best once: going from 2 to 5 adds rows 3, 4 and 5. A run that
    // does not beat the old best adds none.
    if (before <= MostStarsBeforeBonus && before < star) {
        const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::PlayRewardConfigDataMap>();
        for (int number = before + 1; number <= std::min(star, MostStars); ++number) {
            const auto* row = table ? table->GetDataByStar(number) : nullptr;
            // A table without this star's row pays nothing more for it.
            if (!row) continue;
            // Experience keeps its bonus apart from the count, while gold is added straight into
            // the count.
            exp.rewardCountBonus += row->exp;
            gold.rewardCount += row->gold;
        }
    }
    // The minimum comes after the table, so gold from a row already satisfies it. Experience
    // ignores its bonus here: a count of 0 with a bonus of 15 becomes 1 with a bonus of 15.
    if (gold.rewardCount == 0) gold.rewardCount = 1;
    if (exp.rewardCount == 0) exp.rewardCount = 1;
    return {exp, gold};
}

void ApplyPlayerLevelRule(const Data::UserData& player, int songID, int unlockLevel, int star,
                          std::vector<int>& played, Data::SongOwnerDataList& owned,
                          Data::UserDataChanges& changes) {
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    if (!songs) return;
    // Adds an id once, so replays do not make the list grow.
    auto count = [&played](int id) {
        if (!Contains(played, id)) played.push_back(id);
    };
    if (star > 0) count(songID);
    std::vector<Data::GameSongsConfigData> level = songs->GetSongByLevel(unlockLevel);
    // Stars as they stood before this run: this run's own counts through the line above.
    for (const auto& song : level)
        if (const auto* record = player.songsOwner.GetDataByID(song.id); record && record->highestStar > 0)
            count(song.id);
    // A level without songs counts as cleared, since all_of holds for an empty list.
    bool cleared =
        std::all_of(level.begin(), level.end(), [&](auto& song) { return Contains(played, song.id); });
    if (!cleared) return;
    int next = unlockLevel + 1;
    // Clearing an old level changes nothing: at player level 7, clearing level 4 gives next = 5
    // and stops here. Clearing level 58 stops too, as 59 is past the highest.
    if (player.level >= next || next > MaxPlayerLevel) return;
    changes["level"] = std::int32_t(next);
    for (const auto& song : songs->GetSongByLevel(next)) {
        if (song.unlockType != Data::SongUnlockType::SongUnlockType_Level) continue;
        // A song already owned keeps its one record and its best run.
        if (!owned.GetDataByID(song.id)) owned.songsOwner.emplace_back(song.id, song.unlockType);
    }
}

GamePlayResutlData RecordRun(const GamePlaySys& run) {
    GamePlayResutlData data;
    const auto& request = run.Para();
    if (!request) return data;
    const GamePlaySysPara& para = *request;
    data.songID = para.songID;
    data.difficultLevel = para.difficultLevel;
    data.clip = para.clip;
    data.level = para.level;
    data.videoPath = para.videoClipPath;
    data.gameMode = para.gameMode;
    data.gameType = para.gameType;
    data.duration = para.duration;
    data.unlockLevel = para.unlockLevel;
    data.vId = para.vId;
    data.albumId = para.albumId;
    data.score = run.CurrentScore();
    data.star = run.CurrentStar();
    data.notePlayed = run.CurrentNodeCount();
    data.boxGet = run.CurrentBoxGet();
    data.boxMiss = run.CurrentBoxMiss();
    data.failCount = run.FailCount();

    if (para.gameType != GameType::Official) {
        // Keeps the order of GetRewardData, experience first and then gold, but pays nothing.
        data.rewards = {{Data::RewardType::RewardType_Exp, 0}, {Data::RewardType::RewardType_Gold, 0}};
        return data;
    }
    auto& player = Data::StaticData::Current().userData;
    // These runs keep the copied counters but get no rewards, and the player's data stays
    // untouched.
    if (para.gameMode != GameMode::Original || !player || !para.level) return data;

    auto favourites = player->songsFavourite.GetAllIDs();
    data.isFavourite = std::find(favourites.begin(), favourites.end(), para.songID) != favourites.end();
    int levelID = para.level->songData.ID;
    int notes = int(para.level->noteData.size());
    // Must read the stored record before the update below, or the stars just won would no longer
    // count as new.
    data.rewards =
        GetRewardData(notes, run.CurrentNodeIndex(), data.star, player->songsOwner.GetDataByID(levelID));

    Data::UserDataChanges changes;
    // A working copy, so that the comparison further down can tell whether anything changed.
    Data::SongOwnerDataList owned = player->songsOwner;
    if (MainMenuSys::currentMusicTab == MusicOnUIEvent::Level)
        ApplyPlayerLevelRule(*player, para.songID, para.unlockLevel, data.star, MainMenuSys::levelSongPlay,
                             owned, changes);
    // Looked up after the level rule, which may append to this list and so move its records.
    Data::OwnerSongData* record = owned.GetDataByID(levelID);
    int best = record ? record->highestScore : 0;
    // Strictly greater: equalling the best is not a new high score. Without a record the best is
    // 0, so a positive score counts as new.
    data.isNewHightScore = best < data.score;
    if (record && data.isNewHightScore) record->highestScore = data.score;
    // Without a record nothing is kept, and the run's own score is the best there is to show.
    data.highScore = std::max(best, data.score);
    if (record && record->highestStar < data.star) record->highestStar = std::min(data.star, MostStars);
    if (!(owned == player->songsOwner)) changes["songsOwner"] = owned;
    if (!changes.empty()) Data::StaticData::UpdateUserData(changes);
    data.canWatchx2 = CanWatchx2(*player, para.songID);
    return data;
}

void ChangedShowResultGame(GamePlaySys& run) {
    // Recorded first, so progress is kept even when there is no game core to show it, and because
    // the run is read before its scene is replaced.
    GamePlayResutlData data = RecordRun(run);
    if (!QGameCore::Exists()) return;
    QGameCore& core = QGameCore::GetInstance();
    // The result's scene replaces the play scene within the call: the tiles go back to their pool first.
    if (GamePlaySysSceneMgr* scene = run.SceneMgr()) scene->ReleaseTiles();
    if (auto levels = core.GetLevelMgr()) levels->LoadLevel(MenuScene);
    GameEvent event(EventMainType::ChangeSys, std::make_shared<GamePlayResultSysPara>(true, std::move(data)));
    core.GetEventMgr().SendEvent(event);
}

}  // namespace Quenvar::Music::ResultHandOff
