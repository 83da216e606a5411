#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Economy.h"
#include "GameTables.h"
#include "Tables.h"

using namespace Quenvar::Content;
using ::testing::HasSubstr;

namespace {

// Each call reads into new GameTables, so the ids of one case cannot clash with those of another.
std::vector<Tables::Problem> ProblemsOf(const std::string& name, const std::string& rows) {
    return GameTables().Read(name, Tables::Header(name) + "\n" + rows);
}

}  // namespace

TEST(Tables, RowsThatTheGameReadsPass) {
    // These rows mark how far the reader bends. "5;" passes because its second cell is there,
    // though empty, while "5" alone is refused in the next test.
    const std::pair<const char*, const char*> good[] = {
        {"playgiftconfig", "1;50;rewardtype_gold;20\n2;99;RewardType_Diamon;1\n"},  // gift types in any case
        {"purchaselevelconfig", "5;\n6;CostType_Diamon;1,200.5\n"},  // a level price may stop after the level
        {"gamesongconfig", "1;Song;0;Artist;1;song.png;0;;;;2\n"},   // empty unlock cells take defaults
        {"shopconfig", "1;ShopType_Gold;gold_pack;100;1;5;gold_pack\n"},  // an enumeration by its number
        {"localisitionconfig", "greeting;Hello\\nthere;Xin chào\n"},
        {"levelconfig", ""},  // header only
    };
    for (auto [name, rows] : good) {
        auto problems = ProblemsOf(name, rows);
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front().message);
    }
}

TEST(Tables, EveryRowThatWouldFailTheTableIsReportedWithItsLine) {
    struct Case {
        const char* table;
        const char* rows;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"shopconfig", "1;ShopType_Gold;a;1;CostType_Gold;5;a\n2;shoptype_gold;a;1;CostType_Gold;5;a\n", 3,
         "not a ShopType"},
        {"dailyrewardconfig", "1;RewardType_Gold;10\n2;RewardType_Gold\n", 3, "has 2 cells"},
        {"dailyrewardconfig", "1;RewardType_Gold;10\n\n", 3, "empty line"},
        {"dailyrewardconfig", "1;RewardType_Gold;ten\n", 2, "not a whole number"},
        {"gamesongconfig", "1;A;0;B;1;a.png;0;;;;1\n1;C;0;D;1;c.png;0;;;;1\n", 3, "listed twice"},
        {"localisitionconfig", "a;b;c\na;d;e\n", 3, "listed twice"},
        {"purchaselevelconfig", "5\n", 2, "has 1 cells"},
        {"spinbonusconfig", "1;RewardType_Gold;5;100\r\n", 2, "carriage return"},
        {"levelconfig", "1;2;3\n", 2, "a ';' too many"},
        {"gamealbumconfig", "1;A;B;a.png;a.png;;5\n", 2, "is not a CostType"},
        {"shopconfig", "1;ShopType_Gold;a;1;CostType_Gold;five;a\n", 2, "not a number"},
        {"shopconfig", "1;5;a;1;CostType_Gold;5;a\n", 2, "shopType 5 names no ShopType"},
        {"gamesongconfig", "1;A;0;B;1;a.png;0;;7;;1\n", 2, "unlockCost 7 names no CostType"},
        {"gamesongconfig", "1;A;0;B;1;a.png ;0;;;;1\n", 2, "songImage \"a.png \" has blanks"},
        {"localisitionconfig", "a;b\xff;c\n", 2, "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        auto problems = ProblemsOf(c.table, c.rows);
        // Exactly one, so a row that one check has reported must not be reported again by another.
        // Stopping here also keeps problems[0] from being read out of an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.table << " " << c.rows;
        EXPECT_EQ(problems[0].line, c.line) << c.rows;
        EXPECT_THAT(problems[0].message, HasSubstr(c.message));
    }
}

TEST(Tables, EveryBadRowOfOneTableIsReportedInOneRead) {
    // The game stops at the first; the lines after a dropped row must keep their place in the file.
    auto problems = ProblemsOf("gamesongconfig",
                               "1;A;0;B;1;a.png;0;;;;1\n"
                               "2;C;x;D;2;c.png;0;;;;1\n"
                               "1;E;0;F;3;e.png;0;;;;1\n"
                               "3;G;0;H;4;g.png;0;SongUnlockType_Bogus;;;1\n"
                               "4;I;0;J;5;i.png;0;;;;1\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_THAT(problems[0].message, HasSubstr("not a whole number"));
    EXPECT_EQ(problems[1].line, 4);
    EXPECT_THAT(problems[1].message, HasSubstr("listed twice"));
    EXPECT_EQ(problems[2].line, 5);
    EXPECT_THAT(problems[2].message, HasSubstr("not a SongUnlockType"));
}

// The row itself is good, so the single problem is the header, which has to match in full:
// "experience" is not "exp".
TEST(Tables, AWrongHeaderIsReportedOnLineOne) {
    auto problems = GameTables().Read("levelconfig", "level;experience\n0;10\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 1);
}

// Lint returns nothing for an empty text, so this problem has to come from another step of Read.
TEST(Tables, AnEmptyTextIsAFaultOfTheWholeFile) {
    auto problems = GameTables().Read("levelconfig", "");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 0);
}

namespace {

/// The smallest content whose economy adds up: the rows each case below spoils one of.
std::map<std::string, std::string> Sound() {
    // The last row is 58;3000, from 100 + 58 x 50, and one of the cases removes it by that text.
    std::string levels;
    for (int level = 0; level <= 58; ++level)
        levels += std::to_string(level) + ";" + std::to_string(100 + level * 50) + "\n";
    return {
        {"levelconfig", levels},
        {"playrewardconfig", "1;10;1\n2;20;2\n3;30;3\n4;40;4\n5;50;5\n6;60;6\n"},
        {"playgiftconfig", "1;60;RewardType_Gold;10\n2;99;RewardType_Diamon;1\n"},
        {"shopconfig", "1;ShopType_Gold;gold_small;100;CostType_Diamon;10;gold_small\n"},
        {"adsrewardconfig",
         "1;RewardType_Gold;1\n2;RewardType_Gold;2\n3;RewardType_Gold;3\n4;RewardType_Gold;4\n"
         "5;RewardType_Gold;5\n6;RewardType_Gold;6\n7;RewardType_Diamon;7\n"},
        {"dailyrewardconfig",
         "1;RewardType_Gold;1\n2;RewardType_Gold;2\n3;RewardType_Gold;3\n4;RewardType_Gold;4\n"
         "5;RewardType_Gold;5\n6;RewardType_Gold;6\n7;RewardType_Diamon;7\n"},
        {"gamealbumconfig", "1;Album;Artist;album.png;album.png;CostType_Gold;500\n"},
        {"gamesongconfig",
         "1;Free;0;A;1;one.png;0;;;;1\n2;Priced;1;B;2;two.png;1;SongUnlockType_Purchase;CostType_Gold;300;"
         "2\n"},
        {"purchaselevelconfig", "1;\n0;\n"},
        {"localisitionconfig", "gold_small;A little gold;Một ít vàng\n"},
        {"spinbonusconfig",
         "1;RewardType_Gold;1;1250\n2;RewardType_Gold;2;1250\n3;RewardType_Gold;3;1250\n"
         "4;RewardType_Gold;4;1250\n5;RewardType_Gold;5;1250\n6;RewardType_Gold;6;1250\n"
         "7;RewardType_Gold;7;1250\n8;RewardType_Diamon;8;1250\n"},
    };
}

std::vector<Economy::Problem> CheckEconomy(const std::map<std::string, std::string>& rows) {
    Economy::Content content;
    for (const auto& [name, text] : rows) {
        auto problems = content.tables.Read(name, Tables::Header(name) + "\n" + text);
        // The rows must read without a problem first, so that what Check finds is about the
        // economy. This is an EXPECT because a failed ASSERT returns no value, which a function
        // with a result does not allow.
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front().message);
    }
    // These sets take the place of the folders of scores and covers that the check command lists.
    // They hold the ids and pictures that Sound() names.
    content.songs = {1, 2};
    content.songCovers = {"one.png", "two.png"};
    content.albumCovers = {"album.png", "album_banner.png"};
    return Economy::Check(content);
}

}  // namespace

TEST(Economy, SoundContentPasses) {
    auto problems = CheckEconomy(Sound());
    // The message is put together only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().table << ":" << problems.front().line << " "
                                  << problems.front().message;
}

TEST(Economy, RowsThatDoNotAddUpOrLeadNowhereAreFound) {
    // `from` is replaced by `to` in the table's text. An empty `from` adds `to` at the end as a
    // new row, and an empty `to` removes what was found.
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        const char* message;
    };
    // Some of the numbers behind the messages: a last slot of 1249 gives 7 x 1250 + 1249 = 9999,
    // and a second gift rate of 50 lies below the 60 before it. The changed rows still have to be
    // readable, since CheckEconomy expects no problem from Read.
    const Case cases[] = {
        {"spinbonusconfig", "8;RewardType_Diamon;8;1250", "8;RewardType_Diamon;8;1249", "add up to 9999"},
        {"spinbonusconfig", "8;RewardType_Diamon;8", "8;RewardType_Life;8", "not gold or diamonds"},
        {"playgiftconfig", "2;99;", "2;98;", "last rate should be 99"},
        {"playgiftconfig", "2;99;", "2;50;", "should grow"},
        {"shopconfig", "CostType_Diamon;10", "CostType_Ads;10", "leads nowhere"},
        {"shopconfig", "gold_small;100", "gold_big;100", "has no text"},
        {"playrewardconfig", "6;60;6\n", "", "stars 1 to 6"},
        {"levelconfig", "58;3000\n", "", "from 0 to 58"},
        {"dailyrewardconfig", "7;RewardType_Diamon;7", "7;RewardType_Exp;7", "not gold or diamonds"},
        {"gamesongconfig", "SongUnlockType_Purchase", "SongUnlockType_WatchAds", "could never be unlocked"},
        {"gamesongconfig", "two.png", "three.png", "no cover three.png"},
        {"gamesongconfig", "2;Priced;1", "2;Priced;4", "no album 4"},
        {"gamesongconfig", "1;Free;0;A;1;one.png;0;;;;1", "1;Free;0;A;1;one.png;0;;;;5", "1 to 4"},
        {"gamealbumconfig", "CostType_Gold;500", "CostType_Free;500", "not paid in gold or diamonds"},
        {"gamesongconfig", "one.png;0;;;;1", "one.png;0;;CostType_Gold;;1", "unlocked by level has no price"},
        {"gamesongconfig", "two.png;1;", "two.png;0;", "level 0 is a new player's"},
        {"gamesongconfig", "", "3;Later;0;C;1;one.png;2;;;;1\n", "level 2 could only be reached by buying"},
        {"purchaselevelconfig", "0;", "3;", "no song belongs to level 3"},
        {"purchaselevelconfig", "0;", "0;CostType_Ads;5", "not paid in gold or diamonds"},
        {"adsrewardconfig", "7;RewardType_Diamon;7", "7;RewardType_Exp;7", "not gold or diamonds"},
        {"adsrewardconfig", "7;RewardType_Diamon;7\n", "", "steps 1 to 7"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so changes do not add up.
        auto rows = Sound();
        auto& text = rows[c.table];
        if (*c.from) {
            auto at = text.find(c.from);
            // Catches a phrase that Sound() no longer holds; replace would throw if given npos as
            // its position.
            ASSERT_NE(at, std::string::npos) << c.from;
            text.replace(at, std::string(c.from).size(), c.to);
        } else {
            text += c.to;
        }
        auto problems = CheckEconomy(rows);
        ASSERT_FALSE(problems.empty()) << c.message;
        // The expected problem has to come first; others may follow it, because one change can
        // break more than one rule.
        EXPECT_EQ(problems.front().table, c.table);
        EXPECT_THAT(problems.front().message, HasSubstr(c.message));
    }
}

TEST(Economy, AProblemPointsAtTheLineOfItsRow) {
    auto rows = Sound();
    auto& wheel = rows["spinbonusconfig"];
    wheel.replace(wheel.find("Gold;3;"), 4, "Life");                            // slot 3, on line 4
    rows["localisitionconfig"] = "a;A;B\nb;;B\n" + rows["localisitionconfig"];  // kept by key, not order
    auto problems = CheckEconomy(rows);
    // Exactly two, one for each change and in this order, the wheel's before the text's.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].table, "spinbonusconfig");
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_EQ(problems[1].table, "localisitionconfig");
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_THAT(problems[1].message, HasSubstr("en_value"));
}
