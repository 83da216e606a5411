/*
 * Feeds small table texts through LocalDataManager and checks the rows that come out, the failures
 * that are reported, the order of loading and the lookups made on the loaded tables. Most tests
 * hand their texts to LoadTables; those that care about single steps or about the two copies of a
 * table install their own text source and drive StartLoadConfig and Step themselves. Tables are
 * then fetched by type, and one that failed comes back as null. The manager and the hooks are
 * reached through shared accessors, so hooks that act during loading are set before it begins.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/StaticData.h"
#include "data/tables/AdsRewardConfigDataMap.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/GameAlbumsConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LevelConfigDataMap.h"
#include "data/tables/LocalisitionConfigDataMap.h"
#include "data/tables/PlayGiftConfigDataMap.h"
#include "data/tables/PlayRewardConfigDataMap.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "data/tables/ShopConfigDataMap.h"
#include "data/tables/SpinBonusConfigDataMap.h"

namespace Quenvar::Music::Data {
namespace {

constexpr const char* Songs =
    "id;songName;albumID;authur;audioName;songImage;unlockLevel;unlockType;unlockCost;unlockValue;difficult\n"
    "1;Intro;0;Ann;intro;img1;0;;;;2\r\n"
    "2;Blue;3;Bo;blue;img2;1;SongUnlockType_WatchAds;CostType_Gold;150;1\r\n"
    "3;Red;3;Cy;red;img3;1;SongUnlockType_Purchase;CostType_Diamon;1,200.5;3\r\n";

using Tables = DataFixture;

// Throws on a missing table, so that a failed load ends the test with a message instead of a null
// reference. T cannot be deduced and has to be named at the call.
template <class T>
const T& Table() {
    const T* table = LocalDataManager::GetLocalDataMap<T>();
    if (!table) throw std::runtime_error("the table did not load");
    return *table;
}

TEST_F(Tables, EveryTableReadsItsColumns) {
    // The texts hold the irregular input that must still load: spaces around numbers, a gift type
    // in another letter case, a repeated shop id, a reward type given as a number, extra cells and
    // a row that stops after its empty cost.
    LoadTables({
        {"levelconfig", "level;exp\n1;100\n2; 250 \n"},
        {"playrewardconfig", "star;gold;exp\n3;60;-9\n"},
        {"playgiftconfig", "id;rate;type;count\n1;30;rewardtype_GOLD;50\n"},
        {"shopconfig",
         "id;type;name;value;cost;price;pack\n4;ShopType_Life;Lives ;5;CostType_Diamon;12.5; pack_life \r\n"
         "4;ShopType_Gold;Later;9;CostType_Free;0;x\n"},
        {"adsrewardconfig", "id;type;value\n1;RewardType_Life;2\n"},
        {"dailyrewardconfig", "id;type;value\n7; 3 ;100;extra cells are ignored\n"},
        {"gamealbumconfig",
         "id;name;singer;image;banner;cost;price\n2;Hits;Band;img;ban;CostType_Gold;300\n"},
        {"gamesongconfig", Songs},
        {"purchaselevelconfig", "level;cost;price\n5;\n6;CostType_Diamon;20\n"},
        {"localisitionconfig", "key;en;vi\nhello;Hello\\nthere;Xin chào\r\n"},
        {"spinbonusconfig", "id;type;value;rate\n1;RewardType_Diamon;5;10\n"},
    });
    // All eleven tables were given a text, so an empty list means that each of them loaded.
    EXPECT_TRUE(LocalDataManager::GetInstance().Failures().empty());

    EXPECT_EQ(Table<LevelConfigDataMap>().GetDataByLevel(2)->exp, 250);
    EXPECT_EQ(Table<PlayRewardConfigDataMap>().GetDataByStar(3)->exp, -9);
    const auto* gift = Table<PlayGiftConfigDataMap>().GetDataByID(1);
    EXPECT_EQ(gift->rate, 30);
    EXPECT_EQ(gift->reward, RewardData(RewardType::RewardType_Gold, 50));

    // Two rows share id 4. The lookup by id gives the first of them, while the lookup by type
    // still finds the second, so a repeated id is no error here, unlike in the song table.
    const auto& shop = Table<ShopConfigDataMap>();
    const auto* lives = shop.GetShopDataByID(4);
    // The name keeps its trailing space, whereas the pack cell loses its spaces and the carriage
    // return.
    EXPECT_EQ(lives->name, "Lives ");
    EXPECT_EQ(lives->shopType, ShopType::ShopType_Life);
    EXPECT_EQ(lives->costType, CostType::CostType_Diamon);
    EXPECT_EQ(lives->costValue, 12.5f);
    EXPECT_EQ(lives->pack_string, "pack_life");
    ASSERT_EQ(shop.GetShopDataByType(ShopType::ShopType_Gold).size(), 1u);
    EXPECT_EQ(shop.GetShopDataByType(ShopType::ShopType_Gold)[0].name, "Later");

    EXPECT_EQ(Table<AdsRewardConfigDataMap>().GetDataByID(1)->rewardType, RewardType::RewardType_Life);
    // The cell holds " 3 ", so a reward type may be written as its number as well as by name.
    EXPECT_EQ(Table<DailyRewardConfigDataMap>().GetDataByID(7)->rewardType, RewardType::RewardType_Life);
    EXPECT_EQ(Table<GameAlbumsConfigDataMap>().GetAlbumByID(2)->albumBanner, "ban");
    EXPECT_EQ(Table<SpinBonusConfigDataMap>().GetDataById(1)->rewardRate, 10);

    const auto& levels = Table<PurchaseLevelConfigDataMap>();
    // Row "5;" has just two cells: the empty cost reads as gold and the missing price as 0. A row
    // of "5" alone is too short and fails, as the bad-line test shows.
    EXPECT_EQ(levels.GetDataByLevel(5)->costType, CostType::CostType_Gold);
    EXPECT_EQ(levels.GetDataByLevel(5)->costValue, 0);
    EXPECT_EQ(levels.GetDataByLevel(6)->costValue, 20);

    // A text keeps its carriage return; a written line break becomes a real one.
    const auto& hello = Table<LocalisitionConfigDataMap>().datas.at("hello");
    EXPECT_EQ(hello.en_value, "Hello\nthere");
    EXPECT_EQ(hello.vi_value, "Xin chào\r");
}

TEST_F(Tables, SongRowsFillTheirEmptyCellsAndRegisterTheirMusic) {
    std::vector<std::string> music;
    // Set before LoadTables because the paths are handed over while the rows are read. They come
    // out as levels/1 to levels/3, not as the audioName cells intro, blue and red.
    DataHooks::Current().addBackgroundMusic = [&](const std::string& path) { music.push_back(path); };
    LoadTables({{"gamesongconfig", Songs}});
    const auto& songs = Table<GameSongsConfigDataMap>();

    const auto* intro = songs.GetDataByID(1);
    EXPECT_EQ(intro->unlockType, SongUnlockType::SongUnlockType_Level);
    // Compared as a bare number: 2 is what an empty unlockCost cell turns into.
    EXPECT_EQ(intro->unlockCost, CostType(2));
    EXPECT_EQ(intro->unlockValue, 0);
    EXPECT_EQ(intro->difficultLevel, 2);
    EXPECT_EQ(songs.GetDataByID(3)->unlockValue, 1200.5f);
    EXPECT_EQ(songs.GetDataByID(3)->authur, "Cy");
    EXPECT_EQ(music, (std::vector<std::string>{"levels/1", "levels/2", "levels/3"}));

    EXPECT_EQ(songs.GetSongByLevel(1).size(), 2u);
    EXPECT_EQ(songs.GetSongsOnAlbum(3).size(), 2u);
    // The table is already loaded, so the hook is consulted on each lookup and not while reading.
    // Of the two level 1 songs, number 2, unlocked by ads, drops out and number 3, unlocked by
    // purchase, stays.
    DataHooks::Current().isWeakMemory = [] { return true; };
    ASSERT_EQ(songs.GetSongByLevel(1).size(), 1u);
    EXPECT_EQ(songs.GetSongByLevel(1)[0].id, 3);
}

TEST_F(Tables, ABadLineFailsItsTableByNameAndLineWhileTheOthersLoad) {
    struct Case {
        const char* table;
        std::string text;
        // Counted from 1 with the header included. The header "h" in many cases shows that its
        // column names are not checked. In "level;exp\n1;2\n\n" the last line end closes an empty
        // third line, and that line is the one reported.
        int line;
    } cases[] = {
        {"levelconfig", "level;exp\n1;2\n\n", 3},                          // two line ends: an empty row
        {"playrewardconfig", "star;gold;exp\n1;2;3\n2;x;3\n", 3},          // not a number
        {"shopconfig", "h\n1;ShopType_Gold;a;1;CostType_Gold;1e;p\n", 2},  // not a float
        {"adsrewardconfig", "h\n1;rewardtype_life;2\n", 2},                // names are exact outside gifts
        {"dailyrewardconfig", "h\n1;RewardType_Ruby;2\n", 2},              // no such member
        {"gamealbumconfig", "h\n1;a;b;c;d;;5\n", 2},                       // no cost type
        {"gamesongconfig", std::string(Songs) + "2;Again;0;a;b;c;0;;;;1\n", 5},  // repeated id
        {"purchaselevelconfig", "h\n5\n", 2},                                    // short row
        {"localisitionconfig", "h\nk;a;b\nk;c;d\n", 3},                          // repeated key
        {"spinbonusconfig", "h\n99999999999;RewardType_Gold;1;1\n", 2},          // beyond 32 bits
    };
    for (const Case& c : cases) {
        // Every case needs a load of its own within one test, and a second StartLoadConfig does
        // not begin one, so the previous load is shut down first.
        RunShutdown();
        // The companion table must differ from the failing one: levelconfig serves for all cases
        // but its own, where spinbonusconfig takes over.
        bool levelsFail = std::string_view(c.table) == "levelconfig";
        std::string other = levelsFail ? "spinbonusconfig" : "levelconfig";
        LoadTables({{c.table, c.text}, {other, levelsFail ? "h\n1;RewardType_Gold;1;1\n" : "h\n1;1\n"}});

        const auto& failures = LocalDataManager::GetInstance().Failures();
        // Looked up by name, since tables that were given no text can be in the list too.
        auto failure =
            std::find_if(failures.begin(), failures.end(), [&](const auto& f) { return f.table == c.table; });
        // Has to be an ASSERT, because the next checks dereference the iterator.
        ASSERT_NE(failure, failures.end()) << c.table;
        EXPECT_EQ(failure->line, c.line) << c.table << ": " << failure->message;
        EXPECT_NE(failure->message.find(fmt::format("line {}", c.line)), std::string::npos)
            << failure->message;
        bool otherLoaded = levelsFail ? LocalDataManager::GetLocalDataMap<SpinBonusConfigDataMap>() != nullptr
                                      : LocalDataManager::GetLocalDataMap<LevelConfigDataMap>() != nullptr;
        EXPECT_TRUE(otherLoaded) << c.table;
    }
    // The last case's table failed after loading ended, and stays absent.
    EXPECT_EQ(LocalDataManager::GetLocalDataMap<SpinBonusConfigDataMap>(), nullptr);
}

TEST_F(Tables, LoadingTakesOneTablePerStepAndEveryTableReports) {
    auto& manager = LocalDataManager::GetInstance();
    std::vector<std::string> asked;
    // The default answer, with found unset, declines the downloaded copy. Only built-in requests
    // are recorded, so each table appears in asked once.
    manager.SetTextSource([&](std::string_view name, TableCopy copy) {
        LocalDataManager::CopyText got;
        if (copy != TableCopy::BuiltIn) return got;
        asked.emplace_back(name);
        got.found = name == "levelconfig" || name == "shopconfig";  // the others have no package
        if (name == "levelconfig") got.text = "level;exp";          // header only, no line end
        if (name == "shopconfig") got.text = "";
        return got;
    });
    // This counts the tables still to be loaded: 0 before the start, 11 right after it, then one
    // fewer per step. A 0 therefore does not tell a finished load from one never started.
    EXPECT_EQ(LocalDataManager::ConfigLoadedCount(), 0);
    manager.Step();
    EXPECT_TRUE(asked.empty());

    manager.StartLoadConfig();
    EXPECT_EQ(LocalDataManager::ConfigLoadedCount(), 11);
    manager.Step();
    EXPECT_EQ(asked, std::vector<std::string>{"levelconfig"});
    EXPECT_EQ(LocalDataManager::ConfigLoadedCount(), 10);
    ASSERT_NE(manager.GetDataMap<LevelConfigDataMap>(), nullptr);
    // A header with no rows is a valid, empty table, while the wholly empty shopconfig text is a
    // failure.
    EXPECT_TRUE(manager.GetDataMap<LevelConfigDataMap>()->datas.empty());

    manager.StartLoadConfig();  // a second start changes nothing
    EXPECT_EQ(LocalDataManager::ConfigLoadedCount(), 10);
    // Ten steps would do; the rest show that stepping past the end neither asks for a table again
    // nor takes the count below 0.
    for (int i = 0; i < 20; ++i) manager.Step();
    EXPECT_EQ(LocalDataManager::ConfigLoadedCount(), 0);
    EXPECT_EQ(asked.size(), 11u);
    // The order of loading is fixed, with levelconfig first and shopconfig fourth.
    EXPECT_EQ(asked[3], "shopconfig");
    EXPECT_EQ(manager.GetDataMap<ShopConfigDataMap>(), nullptr);
    // Nine tables without a package plus the empty shopconfig; levelconfig alone loaded.
    EXPECT_EQ(manager.Failures().size(), 10u);
}

/// The two copies of the level table, and what loading them gives.
struct TableCopies {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::optional<std::string> downloaded;  // none: no downloaded package at all
    // Matters only when downloaded is set. False stands for a copy that is found but yields no
    // text.
    bool downloadedOpens;
    std::optional<std::string> builtIn;
    // Also tells which copy was read: the good downloaded text has two rows and the built-in one
    // has one. The test takes 2 to mean that the built-in copy was never asked for, so a new case
    // has to keep to these counts.
    int levels;  // rows of the table loaded, -1 for none
    // Parts of log lines that must appear; an empty list checks nothing about the log.
    std::vector<std::string> logged;
};

class TableFallback : public DataFixture, public testing::WithParamInterface<TableCopies> {};

TEST_P(TableFallback, ADownloadedCopyThatDoesNotReadGivesWayToTheBuiltInOne) {
    const TableCopies& c = GetParam();
    int builtInAsked = 0;
    auto& manager = LocalDataManager::GetInstance();
    manager.SetTextSource([&](std::string_view name, TableCopy copy) {
        LocalDataManager::CopyText got;
        // The other ten tables get no text and fail, which keeps Failures() from being empty when
        // front() is called below.
        if (name != "levelconfig") return got;
        if (copy == TableCopy::BuiltIn) {
            ++builtInAsked;
            got.found = bool(c.builtIn);
            got.text = c.builtIn;
        } else if (c.downloaded) {
            got.found = true;
            if (c.downloadedOpens) got.text = c.downloaded;
        }
        return got;
    });
    // The start must come before the loop, as the count is 0 until then and the loop would end
    // without loading anything.
    manager.StartLoadConfig();
    while (LocalDataManager::ConfigLoadedCount() > 0) manager.Step();

    const auto* levels = LocalDataManager::GetLocalDataMap<LevelConfigDataMap>();
    if (c.levels < 0) {
        EXPECT_EQ(levels, nullptr);
        // levelconfig is loaded first, so if it fails its entry heads the list, and any other name
        // at the front means that it did not fail.
        EXPECT_EQ(manager.Failures().front().table, "levelconfig");
    } else {
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(int(levels->datas.size()), c.levels);
        EXPECT_NE(manager.Failures().front().table, "levelconfig");
    }
    for (const std::string& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    // A downloaded copy that reads is the table: the built-in one is not opened.
    EXPECT_EQ(builtInAsked, c.levels == 2 ? 0 : 1);
}

const std::string BuiltInLevels = "level;exp\n1;100\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, TableFallback,
    testing::Values(
        TableCopies{"DownloadedReads", "level;exp\n7;700\n8;800\n", true, BuiltInLevels, 2, {}},
        TableCopies{"DownloadedEmpty",
                    "",
                    true,
                    BuiltInLevels,
                    1,
                    {"levelconfig load error: the text is empty (downloaded copy)",
                     "levelconfig is read from its built-in copy"}},
        TableCopies{
            "DownloadedNoPackage",
            "",
            false,
            BuiltInLevels,
            1,
            {"levelconfig load error: its package cannot be opened or lacks the text (downloaded copy)"}},
        TableCopies{"DownloadedRowsBad",
                    "level;exp\n1;lots\n",
                    true,
                    BuiltInLevels,
                    1,
                    {"levelconfig load error: line 2"}},
        TableCopies{"NoDownloadedCopy", std::nullopt, true, BuiltInLevels, 1, {}},
        TableCopies{"BothFail",
                    "level;exp\n1;lots\n",
                    true,
                    "level;exp\n2;twice\n",
                    -1,
                    {"(downloaded copy)", "(built-in copy)"}}),
    [](const testing::TestParamInfo<TableCopies>& info) { return info.param.name; });

TEST_F(Tables, TextsFallBackToTheBuiltInOnesAndThenToTheKey) {
    int language = 1;
    // Captured by reference, so each later assignment to language takes effect on the next lookup
    // without loading again.
    DataHooks::Current().language = [&] { return language; };
    LoadTables({{"localisitionconfig", "key;en;vi\nconfirm_yes;Sure;Vâng\nblank;Blank;\n"}});
    const auto& texts = Table<LocalisitionConfigDataMap>();

    // The loaded table wins over the built-in "Có". confirm_no is not in the table and comes from
    // the built-in texts, and a key known to neither is returned as it stands.
    EXPECT_EQ(texts.GetLocalisitionValue("confirm_yes"), "Vâng");
    EXPECT_EQ(texts.GetLocalisitionValue("confirm_no"), "Không");
    EXPECT_EQ(texts.GetLocalisitionValue("nowhere"), "nowhere");
    // The row exists with an empty Vietnamese cell, and that empty text is returned; only a
    // missing key falls back.
    EXPECT_EQ(texts.GetLocalisitionValue("blank"), "");
    EXPECT_EQ(texts.GetLocalisitionValue(""), "");
    // This lookup gives the built-in text even while a loaded table holds another one for the same
    // key.
    EXPECT_EQ(StaticData::GetLocalisitionValue("confirm_yes"), "Có");
    language = 0;
    EXPECT_EQ(StaticData::GetLocalisitionValue("confirm_yes"), "Yes");
    // Languages 0 and 1 are English and Vietnamese. Any text for 2 is lacking, so both lookups
    // return the key although the row itself is loaded.
    language = 2;
    EXPECT_EQ(texts.GetLocalisitionValue("confirm_yes"), "confirm_yes");
    EXPECT_EQ(StaticData::GetLocalisitionValue("confirm_yes"), "confirm_yes");
}

}  // namespace
}  // namespace Quenvar::Music::Data
