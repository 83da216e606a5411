/*
 * Saves, damages and reloads the player, library and video records in a temporary folder, checking
 * both the returned record and the bytes on disk. Loading a player does more than read: it creates
 * a missing player, resets daily counters, pulls back future times and adds songs, so tests that
 * need the raw content call SaveFile::Read instead. Damage is handled apart from absence, and a
 * damaged file must never be overwritten. The tests also cover the list handlers that save on
 * change, the video folder paths and the date arithmetic behind the daily resets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <fmt/format.h>

#include "data/DataConstants.h"
#include "data/DataFixture.h"
#include "data/Dates.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "data/records/SaveFile.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::Data {
namespace {

namespace fs = std::filesystem;

/// Five songs: two of level 0, one of level 2, one bought at level 5, one of level 6.
constexpr const char* Songs =
    "id;songName;albumID;authur;audioName;songImage;unlockLevel;unlockType;unlockCost;unlockValue;difficult\n"
    "1;A;0;a;a;a;0;;;;1\n"
    "2;B;0;b;b;b;0;;;;1\n"
    "3;C;0;c;c;c;2;;;;1\n"
    "4;D;0;d;d;d;5;SongUnlockType_Purchase;CostType_Diamon;50;1\n"
    "5;E;0;e;e;e;6;;;;1\n";

/// Makes every write to a regular file beyond a few bytes fail, as a full or read-only disk would; this
/// holds for any user, unlike file permissions.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // leaves the write to fail with an error that the saving code can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        tight.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        // The limit goes back first. In the other order, a write in between could meet the tight
        // limit with the signal's default action restored.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

std::vector<std::int32_t> OwnedIds(const UserData& user) {
    return user.songsOwner.GetAllIDs();
}

class SaveFiles : public DataFixture {
protected:
    /// A player stored as-is, with nothing for the load to repair.
    UserData StoredPlayer() {
        UserData user;
        user.playerID = user.playerName = "QWERTY";
        user.level = 2;
        // The load changes a claim of 0 to 2 for a player of level 2, as the daily counter test
        // shows, so the stored value already agrees with the level.
        user.levelClaim = 2;
        user.levelRetryEveryTime = 1;
        user.gold = 123456789;
        user.lastBuyFree[ShopType::ShopType_Life] = 5;
        return user;
    }

    static std::optional<UserData> LoadPlayerOrNothing() { return UserData::LoadUserData(); }

    UserData LoadPlayer() {
        auto user = UserData::LoadUserData();
        // ASSERT macros need a function that returns void, so a missing player is reported by an
        // exception, which GoogleTest turns into a failure of the test.
        if (!user) throw std::runtime_error("the player did not load");
        return *user;
    }
};

TEST_F(SaveFiles, AFirstStartCreatesOnlyThePlayerFile) {
    // Every song of level 0 is the new player's, held by level, a song on sale included.
    LoadTables({{"gamesongconfig",
                 std::string(Songs) + "6;F;0;f;f;f;0;SongUnlockType_Purchase;CostType_Gold;600;1\n"}});
    UserData user = LoadPlayer();

    EXPECT_EQ(user.playerID.size(), 6u);
    EXPECT_EQ(user.playerID.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_EQ(user.playerName, user.playerID);
    EXPECT_EQ(user.gold, 5000);
    EXPECT_EQ(user.diamon, 500);
    EXPECT_EQ(user.life, 999);
    EXPECT_EQ(OwnedIds(user), (std::vector<std::int32_t>{1, 2, 6}));
    for (const OwnerSongData& song : user.songsOwner.songsOwner)
        EXPECT_EQ(song, OwnerSongData(song.songID, SongUnlockType::SongUnlockType_Level));
    EXPECT_EQ(user.endOfDay, Dates::EndOfDay(now));
    EXPECT_EQ(user.lastBuyFree.size(), 3u);
    EXPECT_EQ(user.levelRetryEveryTime, 1);

    // The other two records take their player id from here, so it has to be set before they are
    // loaded. Their files stay absent because loading them creates a record in memory only.
    StaticData::Current().userData = user;
    auto library = UserLibraryData::LoadUserLibraryData();
    auto videos = UserYoutubeData::LoadUserYoutubeData();
    ASSERT_TRUE(library && videos);
    EXPECT_EQ(library->playerID, user.playerID);
    EXPECT_EQ(videos->playerID, user.playerID);
    EXPECT_TRUE(fs::exists(storage / "data.dat"));
    EXPECT_FALSE(fs::exists(storage / "libraryData.dat"));
    EXPECT_FALSE(fs::exists(storage / "youtubeData.dat"));

    // This load reads the file that the first one made, so the new player must survive the round
    // trip unchanged and need no repair.
    EXPECT_EQ(LoadPlayer(), user);
}

TEST_F(SaveFiles, EveryRecordReadsBackEqual) {
    UserData user = StoredPlayer();
    user.playerNameHistory = {"OLD", "Ôn"};
    user.songsOwner.songsOwner = {{4, SongUnlockType::SongUnlockType_Purchase}};
    user.songsOwner.songsOwner[0].highestScore = 1200;
    user.songsFavourite.songsFavourite = {{4, 1700000000123}};
    user.changeLifeTime = 1700000000999;
    user.songWatchx2[3] = -1;
    user.repeatsongIds[7] = 2;
    user.language = Language::Viet;
    ASSERT_TRUE(UserData::SaveUserData(user));
    EXPECT_EQ(LoadPlayer(), user);

    UserLibraryData library{"QWERTY", {}};
    LibrarySongData song;
    song.ID = 9;
    song.ti = "Tune";
    song.du = 61000;
    song.AlbumName = "Mine";
    library.songList.songList = {song};
    ASSERT_TRUE(UserLibraryData::SaveUserLibraryData(library));
    EXPECT_EQ(UserLibraryData::LoadUserLibraryData(), library);

    UserYoutubeData videos{"QWERTY", {}, {}, {}};
    YoutubeSongData video;
    video.InitWithStr("5;abc;Title;Artist;th;90000;1M;VN;pop;1;;2;3", ';');
    // The nested list is filled on purpose to show that the file does not keep it. It reads back
    // empty and is cleared in the original before the two are compared.
    video.datas = {video};
    videos.myList.myListSongYoutube = {video};
    ASSERT_TRUE(UserYoutubeData::SaveUserYoutubeData(videos));
    auto read = UserYoutubeData::LoadUserYoutubeData();
    ASSERT_TRUE(read);
    const YoutubeSongData& back = read->myList.myListSongYoutube.at(0);
    EXPECT_TRUE(back.datas.empty());
    EXPECT_EQ(back.mD, 0);
    EXPECT_TRUE(back.s);
    EXPECT_EQ(back.ge, std::vector<std::string>{"pop"});
    video.datas.clear();
    EXPECT_EQ(back, video);

    // A shorter record over a longer one reads back as the shorter.
    library.songList.songList.clear();
    ASSERT_TRUE(UserLibraryData::SaveUserLibraryData(library));
    EXPECT_EQ(UserLibraryData::LoadUserLibraryData(), library);
}

TEST_F(SaveFiles, ADamagedFileGivesNoRecordAndIsLeftAlone) {
    ASSERT_TRUE(UserData::SaveUserData(StoredPlayer()));
    // The cases below rely on the file's layout: four bytes of tag, then the format byte, with the
    // record itself starting at byte 20.
    const std::string good = *Files::Read(UserData::FilePath());
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut in the header", good.substr(0, 10)},
        {"cut in the record", good.substr(0, good.size() - 3)},
        {"a flipped record byte",
         [&] {
             std::string bytes = good;
             // The middle of the file lies past the 20 header bytes, so the header stays intact
             // and the record's own check must notice the changed bit.
             bytes[bytes.size() / 2] ^= 0x10;
             return bytes;
         }()},
        {"another file's tag", "QMLB" + good.substr(4)},
        {"another format", good.substr(0, 4) + char(2) + good.substr(5)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Files::ReplaceWhole(UserData::FilePath(), c.bytes));
        EXPECT_FALSE(UserData::LoadUserData()) << c.name;
        // A failed load must not write, or the player would lose the only copy of a file that
        // might still be rescued.
        EXPECT_EQ(*Files::Read(UserData::FilePath()), c.bytes) << c.name;
    }

    // Bytes after the record do not count as damage, so the load must not demand that the file end
    // where the record does.
    ASSERT_TRUE(Files::ReplaceWhole(UserData::FilePath(), good + "older bytes after the record"));
    EXPECT_EQ(LoadPlayer(), StoredPlayer());

    // An empty file is a missing one: a new player takes its place.
    ASSERT_TRUE(Files::ReplaceWhole(UserData::FilePath(), ""));
    EXPECT_NE(LoadPlayer().playerID, "QWERTY");
    // The load itself has already stored the new player, with no separate save.
    EXPECT_FALSE(Files::Read(UserData::FilePath())->empty());
}

// A record whose checksum holds but whose first text claims to be longer than the whole record: refused
// for that reason, before room is made for it (which for these two lengths is gigabytes, or more than can
// be had).
TEST_F(SaveFiles, ALengthPastTheEndOfItsRecordIsRefusedBeforeAnythingIsMadeForIt) {
    ASSERT_TRUE(UserData::SaveUserData(StoredPlayer()));
    // Drops the header, leaving the bare record for Seal to wrap again once it has been altered.
    const std::string payload = Files::Read(UserData::FilePath())->substr(20);
    // The length is written low byte first. For 3 << 30, which is 0xC0000000, the first three
    // bytes are zero and the fourth is 0xC0, landing at index 4 of the record.
    for (std::uint64_t length : {std::uint64_t(3) << 30, std::uint64_t(0x5452000000000001)}) {
        std::string damaged = payload;
        // After the archive's byte of byte order comes the player id's length.
        for (int i = 0; i < 8; ++i) damaged[std::size_t(1 + i)] = char((length >> (8 * i)) & 0xFF);
        UserData read;
        std::string why;
        // Sealing again gives the altered record a matching checksum. Without that, the checksum
        // would reject it first and the length test would never be reached.
        EXPECT_FALSE(SaveFile::Decode(SaveFile::Seal(UserData::Tag, damaged), UserData::Tag, read, why));
        EXPECT_THAT(why, testing::HasSubstr("runs past the end")) << length;
    }
}

TEST_F(SaveFiles, AFailedSaveKeepsTheOldFileAndSaysSo) {
    UserLibraryData library{"QWERTY", {}};
    ASSERT_TRUE(UserLibraryData::SaveUserLibraryData(library));
    const std::string old = *Files::Read(UserLibraryData::FilePath());

    LibrarySongData song;
    song.ID = 1;
    // Declared outside the block so that the limit is lifted before any check runs; the test's own
    // reads and output then work normally.
    bool saved = true;
    {
        FileSizeLimit diskFull;
        // Eight bytes are less than the header alone, so no save can complete under the limit.
        saved = UserLibraryData::SaveUserLibraryData({"QWERTY", {{song}}});
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(failedSaves, std::vector<fs::path>{UserLibraryData::FilePath()});
    EXPECT_EQ(*Files::Read(UserLibraryData::FilePath()), old);
    EXPECT_EQ(UserLibraryData::LoadUserLibraryData(), library);
}

TEST_F(SaveFiles, DailyCountersStartAgainOnANewDay) {
    // A streak restarts when its seventh day was taken yesterday, or when a day was missed. Six
    // days taken yesterday go on, and a seventh taken today stays until tomorrow.
    struct Case {
        int takenDaysAgo;
        int count;
        bool restarts;
    } streaks[] = {{1, 7, true}, {1, 6, false}, {2, 3, true}, {0, 7, false}};
    for (const Case& c : streaks) {
        UserData user = StoredPlayer();
        user.dailyContinueRewards = {LocalTime(-c.takenDaysAgo, 11), c.count};
        // Yesterday at 23:00 is only 13 hours before the fixture's noon, yet the counter restarts:
        // the calendar day decides, not 24 hours. The upload counter from 01:00 today is kept.
        user.watchAdsData = {LocalTime(-1, 23), 4};
        user.uploadData = {LocalTime(0, 1), 2};
        user.freeWheel = LocalTime(-1, 20);
        user.freeWatchWheel = 1;
        user.levelClaim = 0;
        ASSERT_TRUE(UserData::SaveUserData(user));

        UserData loaded = LoadPlayer();
        EXPECT_EQ(loaded.dailyContinueRewards == DailyRewardData{}, c.restarts)
            << c.takenDaysAgo << " " << c.count;
        EXPECT_EQ(loaded.watchAdsData, WatchAdsData{});
        EXPECT_EQ(loaded.uploadData, user.uploadData);
        EXPECT_EQ(loaded.freeWheel, 0);
        EXPECT_EQ(loaded.freeWatchWheel, 0);
        EXPECT_EQ(loaded.levelClaim, 2);
    }
}

TEST_F(SaveFiles, TimesThatAClockSetAheadLeftMoreThanADayAwayComeBackToToday) {
    constexpr std::int64_t Hour = 3600 * 1000, Day = 24 * Hour;
    UserData user = StoredPlayer();
    user.endOfDay = now + 90 * Day;
    // Only the time is pulled back to now. The count of 4 stays, so the player does not lose the
    // streak to a wrong clock.
    user.dailyContinueRewards = {now + 3 * Day, 4};
    user.lastBuyFree[ShopType::ShopType_Gold] = now + 40 * Day;
    user.lastBuyFree[ShopType::ShopType_Life] = now + 20 * Hour;  // within a day: left as it is
    user.changeLifeTime = now + 30 * Day;
    user.life = 3;
    ASSERT_TRUE(UserData::SaveUserData(user));

    UserData loaded = LoadPlayer();
    EXPECT_EQ(loaded.endOfDay, Dates::EndOfDay(now)) << "the day's reset comes at today's end";
    EXPECT_EQ(loaded.dailyContinueRewards, (DailyRewardData{now, 4})) << "taken today; the streak goes on";
    EXPECT_EQ(loaded.lastBuyFree[ShopType::ShopType_Gold], now);
    EXPECT_EQ(loaded.lastBuyFree[ShopType::ShopType_Life], now + 20 * Hour);
    // The next life is due one full waiting time from now, rather than at once.
    EXPECT_EQ(loaded.changeLifeTime, now + TIME_ADD_LIFE);

    // Times that the clock has reached, or soon will, are not touched.
    UserData today = StoredPlayer();
    today.endOfDay = Dates::EndOfDay(now);
    today.dailyContinueRewards = {now - Hour, 2};
    today.changeLifeTime = now + 10 * 60 * 1000;
    // Returning false means that nothing was changed. The end of today and a life due in ten
    // minutes are both ahead of the clock, but within a day.
    EXPECT_FALSE(UserData::PullBackFromFuture(today, now));
}

TEST_F(SaveFiles, EveryDamagedFileIsKeptAsideUnderANameOfItsOwn) {
    const fs::path file = UserData::FilePath();
    for (int copy = 1; copy <= 3; ++copy) {
        // The damaged file is written anew in each round, since keeping it aside moves it away.
        // The different texts show later that no copy replaced another.
        ASSERT_TRUE(Files::ReplaceWhole(file, fmt::format("damage {}", copy)));
        std::optional<fs::path> kept = SaveFile::KeepDamaged(file);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->filename(),
                  copy == 1 ? "data.dat.damaged" : fmt::format("data.dat.damaged-{}", copy));
        EXPECT_FALSE(fs::exists(file));
    }
    for (int copy = 1; copy <= 3; ++copy) {
        fs::path name = file;
        name += copy == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", copy);
        EXPECT_EQ(Files::Read(name), fmt::format("damage {}", copy));
    }
    // Once the damaged file has been moved aside, its name is free and saving works again.
    EXPECT_TRUE(UserData::SaveUserData(StoredPlayer()));
}

TEST_F(SaveFiles, ADamagedFileThatCannotBeMovedIsNeverSavedOver) {
    // A folder whose path leaves room for the save's own name and the writer's ".new", but not for a
    // ".damaged" beside it: the move fails as it would on a disk that refuses it, while saves still work.
    constexpr std::size_t PathLimit = 4096;
    fs::path folder = storage.Path();
    // This gives 4096 - 1 - 13 - 2 = 4080. With the 13 characters of "/data.dat.new" a path
    // reaches 4093 and fits; with the 17 of "/data.dat.damaged" it reaches 4097, past the 4095
    // that leave room for the closing zero.
    std::size_t want = PathLimit - 1 - std::string("/data.dat.new").size() - 2;
    while (folder.string().size() + 1 < want) {
        // One name may have at most 255 bytes on common file systems, so the length is built from
        // parts of 200 or fewer. If the loop stops one character short, the damaged name is still
        // too long.
        std::size_t part = std::min<std::size_t>(200, want - folder.string().size() - 1);
        folder /= std::string(part, 'd');
    }
    ASSERT_TRUE(fs::create_directories(folder));
    DataHooks::Current().storageDir = folder;
    const fs::path file = UserData::FilePath();
    ASSERT_TRUE(Files::ReplaceWhole(file, "damaged beyond reading"));

    ASSERT_FALSE(LoadPlayerOrNothing());
    EXPECT_FALSE(SaveFile::KeepDamaged(file));
    EXPECT_TRUE(SaveFile::IsHeld(file));
    UserData fresh = UserData::CreateNewUserData();
    // The refusal protects the only copy of the player's data. It returns false like a failed
    // write but does not call the saveFailed hook.
    EXPECT_FALSE(UserData::SaveUserData(fresh));
    EXPECT_EQ(Files::Read(file), "damaged beyond reading");
    EXPECT_TRUE(failedSaves.empty()) << "the player is told of the damage, not of a failed save";
}

TEST_F(SaveFiles, ReachedLevelSongsAreAddedAndSavedOnlyWhenThereAreAny) {
    LoadTables({{"gamesongconfig", Songs}});
    UserData user = StoredPlayer();
    user.songsOwner.songsOwner = {{1, SongUnlockType::SongUnlockType_Level}};
    ASSERT_TRUE(UserData::SaveUserData(user));

    // At level 2 the player gains song 2 of level 0 and song 3 of level 2. Song 4 is for sale at
    // level 5 and song 5 needs level 6, so neither is added.
    EXPECT_EQ(OwnedIds(LoadPlayer()), (std::vector<std::int32_t>{1, 2, 3}));
    UserData stored;
    // Read directly, because loading the player would add the songs again and hide that they were
    // never saved.
    ASSERT_EQ(SaveFile::Read(UserData::FilePath(), "QMPL", stored), SaveFile::Status::Loaded);
    EXPECT_EQ(OwnedIds(stored), (std::vector<std::int32_t>{1, 2, 3}));

    const std::string bytes = *Files::Read(UserData::FilePath());
    LoadPlayer();
    EXPECT_EQ(*Files::Read(UserData::FilePath()), bytes);
}

TEST_F(SaveFiles, AnUpdateRebuildsOwnershipButKeepsWhatWasPaidFor) {
    LoadTables({{"gamesongconfig", Songs}});
    // No version is stored in the preferences yet, so this load counts as the first after an
    // update.
    DataHooks::Current().appVersion = "1.1.0";
    UserData user = StoredPlayer();
    // Buying level 6 keeps song 5 although the player has only reached level 2.
    user.levelsPurchased = {6};
    user.songsOwner.songsOwner = {{9, SongUnlockType::SongUnlockType_Level},     // no longer in the table
                                  {4, SongUnlockType::SongUnlockType_Purchase},  // bought, above the level
                                  {5, SongUnlockType::SongUnlockType_Level},     // its level was bought
                                  {1, SongUnlockType::SongUnlockType_Level}};
    // Index 3 is song 1. Its stars must survive the rebuild, so a song that stays owned keeps its
    // record instead of getting a new one.
    user.songsOwner.songsOwner[3].highestStar = 3;
    ASSERT_TRUE(UserData::SaveUserData(user));

    UserData loaded = LoadPlayer();
    EXPECT_EQ(OwnedIds(loaded), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(loaded.songsOwner.GetDataByID(1)->highestStar, 3);
    EXPECT_EQ(loaded.levelsPurchased, std::vector<std::int32_t>{6});
    EXPECT_EQ(preferences["versiongame"], "1.1.0");
    UserData stored;
    ASSERT_EQ(SaveFile::Read(UserData::FilePath(), "QMPL", stored), SaveFile::Status::Loaded);
    EXPECT_EQ(stored.songsOwner, loaded.songsOwner);

    // Without the song table nothing is taken away.
    RunShutdown();
    // The hooks are set again after the shutdown, and no tables are loaded this time. The new
    // version alone would start a rebuild, but an empty table must not look like every song having
    // been withdrawn.
    DataHooks::Current().storageDir = storage.Path();
    DataHooks::Current().appVersion = "1.2.0";
    EXPECT_EQ(LoadPlayer().songsOwner, loaded.songsOwner);
}

TEST_F(SaveFiles, ListHandlersChangeAndSaveOnlyWhenTheyAct) {
    UserLibraryData library{"QWERTY", {}};
    LibrarySongData song;
    song.ID = 3;
    // The second argument picks the action: 1 adds, 0 updates and -1 removes. Updating or removing
    // a song that is not listed does nothing and must not even create the file.
    EXPECT_FALSE(library.HandleLibrarySongData(song, 0));
    EXPECT_FALSE(library.HandleLibrarySongData(song, -1));
    EXPECT_FALSE(fs::exists(UserLibraryData::FilePath()));

    EXPECT_TRUE(library.HandleLibrarySongData(song, 1));
    // Adding the same id twice is refused, so the list never holds it double.
    EXPECT_FALSE(library.HandleLibrarySongData(song, 1));
    song.ti = "Renamed";
    EXPECT_TRUE(library.HandleLibrarySongData(song, 0));
    EXPECT_EQ(UserLibraryData::LoadUserLibraryData()->songList.GetDataByID(3)->ti, "Renamed");
    // The argument is an element of the very list it is removed from, so the handler must not
    // depend on it after the erase.
    EXPECT_TRUE(library.HandleLibrarySongData(library.songList.songList[0], -1));
    EXPECT_TRUE(UserLibraryData::LoadUserLibraryData()->songList.songList.empty());
}

TEST_F(SaveFiles, DeletingAVideoSongDeletesItsFolderAndNothingElse) {
    UserYoutubeData videos{"QWERTY", {}, {}, {}};
    auto songWith = [](std::int32_t id, std::string videoId) {
        YoutubeSongData song;
        song.ID = id;
        song.vId = std::move(videoId);
        return song;
    };
    fs::create_directories(storage / "MyYoutube" / "abc");
    Files::ReplaceWhole(storage / "MyYoutube" / "abc" / "abc.json", "{}");
    fs::create_directories(storage / "MyYoutube" / "kept");

    // Not listed: nothing happens to its folder.
    EXPECT_FALSE(videos.HandleYoutubeSongDataMyList(songWith(2, "kept"), -1));
    // Joined to the videos folder, ".." names the storage folder itself, while "." and the empty
    // id name the whole videos folder. Such songs can be listed and removed, but removing them
    // must delete no folder.
    const std::pair<std::int32_t, const char*> added[] = {{1, "abc"}, {3, ".."}, {4, ""}, {5, "."}};
    for (auto [id, videoId] : added)
        ASSERT_TRUE(videos.HandleYoutubeSongDataMyList(songWith(id, videoId), 1));
    for (int id : {1, 3, 4, 5}) {
        ASSERT_TRUE(videos.HandleYoutubeSongDataMyList(*videos.myList.GetDataByID(id), -1));
    }
    EXPECT_FALSE(fs::exists(storage / "MyYoutube" / "abc"));
    EXPECT_TRUE(fs::exists(storage / "MyYoutube" / "kept"));
    // Both this file and the "kept" folder would be gone if the id ".." or "." had been followed.
    EXPECT_TRUE(fs::exists(UserYoutubeData::FilePath()));
    EXPECT_TRUE(UserYoutubeData::LoadUserYoutubeData()->myList.myListSongYoutube.empty());
}

TEST_F(SaveFiles, AVideoIdNamesAFolderOnlyWhenItIsOnePlainSegment) {
    // The last id is given its length because a plain literal would end at the zero byte and pass
    // as the valid id "a".
    const std::string_view refused[] = {"", ".", "..", "a/b", "a\\b", "../x", std::string_view("a\0b", 3)};
    for (std::string_view id : refused) EXPECT_FALSE(StoragePaths::VideoFolder(id)) << id;
    EXPECT_EQ(StoragePaths::VideoFolder("dQw-4_9"), storage / "MyYoutube" / "dQw-4_9");
    EXPECT_EQ(StoragePaths::VideoLevelFile("x.y"), storage / "MyYoutube" / "x.y" / "x.y.json");
    EXPECT_EQ(StoragePaths::AutoLevelFile(12), storage / "AutoLevel" / "12.json");
}

TEST(LibrarySongData, CanBecomeALevelBetweenOneAndTwelveMinutesInclusive) {
    // In the whole seconds that the lists show: what shows as "0:59" is refused, "12:00" is not.
    const std::pair<std::int32_t, bool> cases[] = {{59999, false}, {60000, true},   {720000, true},
                                                   {720999, true}, {721000, false}, {-1, false}};
    // Milliseconds are cut to whole seconds before comparing: 59999 gives 59 and is refused,
    // 720999 gives 720 and is allowed, 721000 gives 721 and is refused.
    for (auto [duration, allowed] : cases) {
        LibrarySongData song;
        song.du = duration;
        EXPECT_EQ(song.CanUpLoad(), allowed) << duration;
    }
}

TEST(Dates, DayDifferenceCountsWholeDaysThenCalendarDays) {
    auto at = [](int dayOffset, int hour) { return LocalTime(dayOffset, hour); };
    std::int64_t now = at(0, 21);
    EXPECT_EQ(Dates::GetDiffDay(at(-1, 22), now), 1);  // 23 hours, across midnight
    EXPECT_EQ(Dates::GetDiffDay(at(0, 1), now), 0);
    // Forty-nine hours hold two whole days, so the count is 2 without looking at the calendar.
    // Less than a day apart, as in the first case, the change of date decides.
    EXPECT_EQ(Dates::GetDiffDay(now - 49 * 3600 * 1000LL, now), 2);
    EXPECT_LE(Dates::GetDiffDay(at(2, 9), now), 0);
    // The day ends at 23:59:59 with no milliseconds: 23:00 plus 3599 seconds.
    EXPECT_EQ(Dates::EndOfDay(now), at(0, 23) + (59 * 60 + 59) * 1000);
}

}  // namespace
}  // namespace Quenvar::Music::Data
