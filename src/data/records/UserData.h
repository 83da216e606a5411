#pragma once

#include "data/records/RecordFields.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/DailyRewardData.h"
#include "data/records/FavouriteSongDataList.h"
#include "data/records/SongOwnerDataList.h"
#include "data/records/UploadData.h"
#include "data/records/WatchAdsData.h"
#include "data/tables/Language.h"
#include "data/tables/ShopType.h"

namespace Quenvar::Music::Data {

/// The player and their economy, kept in "data.dat" in the storage folder. Times are Unix milliseconds,
/// 0 for never. Balances are whole numbers and change only by whole numbers.
struct UserData {
    /// Six capital letters drawn at creation; also the key of the per-user settings.
    std::string playerID;
    std::string playerName;
    std::vector<std::string> playerNameHistory;
    std::int32_t avatarID = 0;
    /// The player level, from 0, and the experience within it.
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    std::int32_t diamon = 0;
    std::int32_t life = 0;
    SongOwnerDataList songsOwner;
    std::vector<std::int32_t> albumsOwner;
    FavouriteSongDataList songsFavourite;
    /// Time of today's free wheel spin; 0 while it is still available.
    std::int64_t freeWheel = 0;
    /// Non-zero once today's wheel spin for an advertisement is used.
    std::int32_t freeWatchWheel = 0;
    DailyRewardData dailyContinueRewards;
    std::int32_t rateValue = 0;
    std::int32_t dayRate = 0;
    WatchAdsData watchAdsData;
    /// Player levels whose songs were bought.
    std::vector<std::int32_t> levelsPurchased;
    std::vector<std::int32_t> levelsDownloaded;
    Language language = Language::English;
    /// When the next life comes back; 0 while lives are full.
    std::int64_t changeLifeTime = 0;
    std::int64_t changeEnegryTime = 0;
    /// The last claim of a free store row, per shop type.
    std::map<ShopType, std::int64_t> lastBuyFree;
    std::map<std::int32_t, std::int64_t> songWatchx2;
    UploadData uploadData;
    UploadData youtubeMakedLevel;
    std::int32_t levelRetryEveryTime = 0;
    std::map<std::int32_t, std::int32_t> repeatsongIds;
    /// Revive and retry flows of the current run.
    std::int32_t lifePlay = 0;
    std::int32_t freeRevice = 0;
    /// Daily counters, reset at the end of the day.
    std::int32_t freeLucky = 0;
    std::int32_t totalPlayFinish = 0;
    std::int32_t freeLuckyMenu = 0;
    /// 23:59:59 local time of the current day: the moment of the daily reset.
    std::int64_t endOfDay = 0;
    /// The player level up to which level rewards have been claimed.
    std::int32_t levelClaim = 0;

    /// The file in the storage folder.
    /// The save file's tag, which tells its record from the others.
    static constexpr std::string_view Tag = "QMPL";
    static std::filesystem::path FilePath();

    /// Reads the player record, or makes a new one when there is none (or the file is empty); then
    /// repairs the daily counters and brings song ownership up to date with the song table. A file that
    /// exists but cannot be read gives nothing and stays as it is.
    static std::optional<UserData> LoadUserData();

    /// A new player, already saved.
    static UserData CreateNewUserData();

    /// Brings back the stored times that lie more than a day ahead of `now`, as a clock once set ahead
    /// leaves them, so that what they hold back waits at most that day: the end of the day becomes today's,
    /// the last daily reward and free store claims count as made now, and the next life is a life's wait
    /// away. Returns whether any time moved.
    static bool PullBackFromFuture(UserData& user, std::int64_t now);

    /// Replaces the file with `data`. A failure leaves the old file, is told to `DataHooks::saveFailed`,
    /// and returns false.
    static bool SaveUserData(const UserData& data);

    QUENVAR_RECORD_FIELDS(playerID, playerName, playerNameHistory, avatarID, level, exp, gold, diamon, life,
                          songsOwner, albumsOwner, songsFavourite, freeWheel, freeWatchWheel,
                          dailyContinueRewards, rateValue, dayRate, watchAdsData, levelsPurchased,
                          levelsDownloaded, language, changeLifeTime, changeEnegryTime, lastBuyFree,
                          songWatchx2, uploadData, youtubeMakedLevel, levelRetryEveryTime, repeatsongIds,
                          lifePlay, freeRevice, freeLucky, totalPlayFinish, freeLuckyMenu, endOfDay,
                          levelClaim)

    bool operator==(const UserData&) const = default;
};

}  // namespace Quenvar::Music::Data
