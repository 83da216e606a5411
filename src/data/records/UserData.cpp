#include "data/records/UserData.h"

#include <algorithm>

#include "data/DataConstants.h"
#include "data/DataHooks.h"
#include "data/Dates.h"
#include "data/StoragePaths.h"
#include "data/records/SaveFile.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Quenvar::Music::Data {
namespace {

constexpr std::string_view VersionKey = "versiongame";
constexpr std::string_view FirstVersion = "1.0.0";
constexpr int PlayerIdLength = 6;
constexpr int StreakDays = 7;

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// Starts the daily counters afresh when their day has passed.
void RepairDailyCounters(UserData& user, std::int64_t now) {
    auto daysSince = [now](std::int64_t stamp) { return Dates::GetDiffDay(stamp, now); };
    if (user.watchAdsData.lastWatchTime != 0 && daysSince(user.watchAdsData.lastWatchTime) > 0)
        user.watchAdsData = {};
    if (user.uploadData.lastUploadTime != 0 && daysSince(user.uploadData.lastUploadTime) > 0)
        user.uploadData = {};
    // A streak survives one day's gap, unless it was already complete.
    const DailyRewardData& daily = user.dailyContinueRewards;
    if (daily.lastGetRewardTime != 0) {
        int days = daysSince(daily.lastGetRewardTime);
        if (days > 1 || (days == 1 && daily.dailyContinueCount == StreakDays)) user.dailyContinueRewards = {};
    }
    if (user.freeWheel != 0 && daysSince(user.freeWheel) > 0) {
        user.freeWheel = 0;
        user.freeWatchWheel = 0;
    }
    if (user.levelClaim == 0) user.levelClaim = user.level;
}

/// After an update of the game, the song table may have moved songs between levels or kinds of unlock:
/// ownership is rebuilt from it. What the player paid for (a bought song or album, a bought level, an
/// advertisement watched) stays theirs whatever level the song now has; only songs held by level
/// alone follow the player's level, and songs no longer in the table are dropped.
void RebuildOwnership(UserData& user, const GameSongsConfigDataMap& songs) {
    std::vector<OwnerSongData> owned;
    for (const GameSongsConfigData& row : songs.datas) {
        const OwnerSongData* entry = user.songsOwner.GetDataByID(row.id);
        bool reached = user.level >= row.unlockLevel;
        bool levelBought = Contains(user.levelsPurchased, row.unlockLevel);
        bool albumBought = row.albumID != 0 && Contains(user.albumsOwner, row.albumID);
        bool keep = false;
        if (row.unlockType == SongUnlockType::SongUnlockType_Level) {
            bool paidFor = entry && entry->typeUnLock != SongUnlockType::SongUnlockType_Level;
            keep = entry && (reached || paidFor || levelBought || albumBought);
            if (!entry && (reached || levelBought))
                owned.emplace_back(row.id, SongUnlockType::SongUnlockType_Level);
        } else {
            keep = entry && (entry->typeUnLock == row.unlockType ||
                             entry->typeUnLock == SongUnlockType::SongUnlockType_Purchase || albumBought);
        }
        if (keep) owned.push_back(*entry);
    }
    user.songsOwner.songsOwner = std::move(owned);
}

/// Gives the player the level songs of every level reached that they do not own yet; whether any were
/// added.
bool AddReachedSongs(UserData& user, const GameSongsConfigDataMap& songs) {
    std::vector<OwnerSongData> added;
    for (const GameSongsConfigData& row : songs.datas) {
        bool reached = row.unlockLevel >= 0 && row.unlockLevel <= user.level;
        if (row.unlockType == SongUnlockType::SongUnlockType_Level && reached &&
            !user.songsOwner.GetDataByID(row.id))
            added.emplace_back(row.id, SongUnlockType::SongUnlockType_Level);
    }
    auto& list = user.songsOwner.songsOwner;
    list.insert(list.end(), added.begin(), added.end());
    return !added.empty();
}

void UpdateOwnership(UserData& user) {
    const auto* songs = LocalDataManager::GetLocalDataMap<GameSongsConfigDataMap>();
    if (!songs) {
        // Rebuilding from no table would take every song away.
        Log::Warning("the song table is not loaded; song ownership is left as it is");
        return;
    }
    const DataHooks& hooks = DataHooks::Current();
    std::optional<std::string> stored =
        hooks.readPreference ? hooks.readPreference(VersionKey) : std::nullopt;
    if (stored.value_or(std::string(FirstVersion)) != hooks.appVersion) {
        RebuildOwnership(user, *songs);
        if (hooks.writePreference) hooks.writePreference(VersionKey, hooks.appVersion);
        UserData::SaveUserData(user);
    } else if (AddReachedSongs(user, *songs)) {
        UserData::SaveUserData(user);
    }
}

}  // namespace

std::filesystem::path UserData::FilePath() {
    return StoragePaths::StorageDir() / "data.dat";
}

UserData UserData::CreateNewUserData() {
    UserData user;
    for (int i = 0; i < PlayerIdLength; ++i) user.playerID += char('A' + Random::Range(0, 26));
    user.playerName = user.playerID;
    user.gold = GOLD_CREATE;
    user.diamon = DIAMON_CREATE;
    user.life = LIFE_CREATE;
    user.endOfDay = Dates::EndOfDay(DataHooks::Current().Now());
    // Every song of level 0 is the new player's, held by level. The content keeps level 0 to songs of the
    // level kind, so that a later version's rebuild of ownership gives the same songs.
    if (const auto* songs = LocalDataManager::GetLocalDataMap<GameSongsConfigDataMap>()) {
        for (const GameSongsConfigData& row : songs->GetSongByLevel(0))
            user.songsOwner.songsOwner.emplace_back(row.id, SongUnlockType::SongUnlockType_Level);
    }
    user.language = Language::English;
    for (ShopType type : {ShopType::ShopType_Gold, ShopType::ShopType_Diamon, ShopType::ShopType_Life})
        user.lastBuyFree[type] = 0;
    SaveUserData(user);
    return user;
}

std::optional<UserData> UserData::LoadUserData() {
    UserData user;
    switch (SaveFile::Read(FilePath(), Tag, user)) {
        case SaveFile::Status::Damaged: return std::nullopt;
        case SaveFile::Status::Missing: user = CreateNewUserData(); break;
        case SaveFile::Status::Loaded:
            // First, so that the day's counters are judged against times that the clock has reached.
            PullBackFromFuture(user, DataHooks::Current().Now());
            RepairDailyCounters(user, DataHooks::Current().Now());
            break;
    }
    user.levelRetryEveryTime = 1;
    UpdateOwnership(user);
    return user;
}

bool UserData::PullBackFromFuture(UserData& user, std::int64_t now) {
    bool moved = false;
    auto pullBack = [&](std::int64_t& stamp, std::int64_t to) {
        if (stamp - now <= Dates::MillisecondsPerDay || stamp == to) return;
        stamp = to;
        moved = true;
    };
    pullBack(user.endOfDay, Dates::EndOfDay(now));
    pullBack(user.dailyContinueRewards.lastGetRewardTime, now);
    for (auto& [type, claimed] : user.lastBuyFree) pullBack(claimed, now);
    pullBack(user.changeLifeTime, now + TIME_ADD_LIFE);
    return moved;
}

bool UserData::SaveUserData(const UserData& data) {
    return SaveFile::Write(FilePath(), Tag, data);
}

}  // namespace Quenvar::Music::Data
