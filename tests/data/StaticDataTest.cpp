/*
 * Checks how StaticData::UpdateUserData turns a list of keys and values into fields of the current
 * player: which values convert, which are refused, and how a change of life moves changeLifeTime.
 * The fixture puts a player into StaticData::Current() before each test, and the tests then write
 * through UpdateUserData and read the result back through Player(). The return value is checked
 * along with the fields, because a refused list may still have changed some of them.
 */
#include "data/StaticData.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"

namespace Quenvar::Music::Data {
namespace {

class KeyWriter : public DataFixture {
protected:
    // The gold of 1 is a marker: a later test reads it back to show that a refused list never got
    // as far as its gold key.
    KeyWriter() {
        UserData user;
        user.gold = 1;
        user.life = 999;
        StaticData::Current().userData = user;
    }

    // Dereferences without a check, so it must not be called once a test has reset userData.
    UserData& Player() { return *StaticData::Current().userData; }
};

TEST_F(KeyWriter, LivesStartAndStopTheLifeClock) {
    EXPECT_TRUE(StaticData::UpdateUserData({{"gold", 120}, {"life", 3}}));
    EXPECT_EQ(Player().gold, 120);
    EXPECT_EQ(Player().life, 3);
    EXPECT_EQ(Player().changeLifeTime, now + 900000);

    // The second change comes 5000 later but still expects the deadline set by the first one,
    // hence the subtraction. A clock restarted at life 5 would end 5000 later.
    now += 5000;
    EXPECT_TRUE(StaticData::UpdateUserData({{"life", 5}}));
    EXPECT_EQ(Player().changeLifeTime, now - 5000 + 900000);

    EXPECT_TRUE(StaticData::UpdateUserData({{"life", 999}}));
    EXPECT_EQ(Player().changeLifeTime, 0);
}

TEST_F(KeyWriter, NumbersAreConvertedToWholeNumbers) {
    // Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12 and -2.5 gives -2. The absent
    // value stands last on purpose, since the refusals below expect to find gold at 0.
    struct Case {
        UserDataValue value;
        std::int32_t gold;
    } cases[] = {{10.5, 10},
                 {11.5, 12},
                 {-2.5, -2},
                 {std::string(" 42 "), 42},
                 {std::int64_t(2147483647), 2147483647},
                 {std::monostate(), 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(StaticData::UpdateUserData({{"gold", c.value}}));
        EXPECT_EQ(Player().gold, c.gold);
    }
    // Text with a trailing letter, two numbers beyond 32 bits and a list are all refused, and gold
    // keeps the 0 left by the last good case.
    for (UserDataValue bad : {UserDataValue(std::string("12a")), UserDataValue(std::int64_t(1) << 40),
                              UserDataValue(1e10), UserDataValue(std::vector<std::int32_t>{1})}) {
        EXPECT_FALSE(StaticData::UpdateUserData({{"gold", bad}}));
        EXPECT_EQ(Player().gold, 0);
    }
}

TEST_F(KeyWriter, KeysApplyInTheirOrderUpToOneOfTheWrongKind) {
    // The key for the dayRate field is rateDay. The other two names match no key and are passed
    // over without failing the update, so the 9 never replaces the 4.
    EXPECT_TRUE(StaticData::UpdateUserData({{"rateDay", 4}, {"dayRate", 9}, {"unknown", 1}}));
    EXPECT_EQ(Player().dayRate, 4);

    SongOwnerDataList owned;
    owned.songsOwner = {{5, SongUnlockType::SongUnlockType_Purchase}};
    // avatarID does not take a 64-bit number, so the update stops there. The two keys before it
    // stay written, with no rollback, and gold and songsOwner after it are not reached.
    EXPECT_FALSE(StaticData::UpdateUserData({{"playerName", std::string("Kim")},
                                             {"playerNameHistory", std::vector<std::string>{"Old"}},
                                             {"avatarID", std::int64_t(3)},
                                             {"gold", 77},
                                             {"songsOwner", owned}}));
    EXPECT_EQ(Player().playerName, "Kim");
    EXPECT_EQ(Player().playerNameHistory, std::vector<std::string>{"Old"});
    EXPECT_EQ(Player().gold, 1);
    EXPECT_TRUE(Player().songsOwner.songsOwner.empty());

    std::map<ShopType, std::int64_t> claims{{ShopType::ShopType_Gold, 5}};
    EXPECT_TRUE(StaticData::UpdateUserData({{"songsOwner", owned},
                                            {"LevelPurchased", std::vector<std::int32_t>{2}},
                                            {"freeWheel", std::int64_t(8)},
                                            {"lastBuyFree", claims}}));
    EXPECT_EQ(Player().songsOwner, owned);
    EXPECT_EQ(Player().levelsPurchased, std::vector<std::int32_t>{2});
    EXPECT_EQ(Player().freeWheel, 8);
    EXPECT_EQ(Player().lastBuyFree, claims);

    // A 32-bit number is not the 64-bit time that the key takes; an absent list clears the field.
    EXPECT_FALSE(StaticData::UpdateUserData({{"freeWheel", 9}}));
    EXPECT_TRUE(StaticData::UpdateUserData({{"songsOwner", std::monostate()}}));
    EXPECT_TRUE(Player().songsOwner.songsOwner.empty());
}

TEST_F(KeyWriter, NothingIsWrittenBeforeThePlayerIsLoaded) {
    StaticData::Current().userData.reset();
    EXPECT_FALSE(StaticData::UpdateUserData({{"gold", 5}}));
}

}  // namespace
}  // namespace Quenvar::Music::Data
