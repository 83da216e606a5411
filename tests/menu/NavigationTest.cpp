/*
 * Exercises the countdown text, reward granting, level claims and star totals by calling the
 * functions directly, with no driver or menu started. The reward tests share one player record,
 * placed in StaticData before each test and cleared after it. The PubMethod calls work on that
 * record in place, so a test sets the fields it needs, makes the call and reads the results back
 * through Player().
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/app/PubMethodNavigation.h"
#include "data/StaticData.h"
#include "menu/CommonSysUI.h"

namespace Quenvar::Music {
namespace {

TEST(LifeCountdown, ReadsAsMinutesAndSeconds) {
    // Minutes are not carried into hours: 6000 seconds is 100 full minutes and reads "100:00".
    const std::pair<int, const char*> cases[] = {{605, "10:05"}, {59, "00:59"},  {900, "15:00"},
                                                 {0, "00:00"},   {540, "09:00"}, {6000, "100:00"}};
    for (auto [seconds, shown] : cases) EXPECT_EQ(CommonSysUI::FormatTime(seconds), shown) << seconds;
}

class Rewards : public testing::Test {
protected:
    Rewards() {
        Data::UserData player;
        player.gold = 100;
        player.diamon = 7;
        player.life = 3;
        player.level = 4;
        player.levelClaim = 2;
        Data::StaticData::Current().userData = player;
    }
    ~Rewards() override { Data::StaticData::Current().userData.reset(); }
    Data::UserData& Player() { return *Data::StaticData::Current().userData; }
};

TEST_F(Rewards, GrantCountAndBonusAndAddUpByType) {
    using Data::RewardType;
    // The bonus comes on top of the count, and entries of one type add up: 100 + (10 + 5) + 20 =
    // 135 gold.
    Data::RewardData gold(RewardType::RewardType_Gold, 10);
    gold.rewardCountBonus = 5;
    PubMethod::AddPlayerReward({gold,
                                {RewardType::RewardType_Gold, 20},
                                {RewardType::RewardType_Diamon, 3},
                                {RewardType::RewardType_Life, 2}},
                               0);
    EXPECT_EQ(Player().gold, 135);
    EXPECT_EQ(Player().diamon, 10);
    EXPECT_EQ(Player().life, 5);
}

TEST_F(Rewards, ABalanceStopsAtTheLimitRatherThanWrapRound) {
    using Data::RewardType;
    // Only 5 below the limit, so a plain sum with 100 would overflow. The diamonds later in the
    // same list must still arrive: 7 + 3 = 10.
    Player().gold = std::numeric_limits<std::int32_t>::max() - 5;
    PubMethod::AddPlayerReward({{RewardType::RewardType_Gold, 100}, {RewardType::RewardType_Diamon, 3}}, 0);
    EXPECT_EQ(Player().gold, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Player().diamon, 10);
}

TEST_F(Rewards, ALevelIsClaimedOnlyFromTheLastClaimUpToBelowTheCurrentOne) {
    // With level 4 and the last claim at 2, level 4 is not yet passed and 1 lies before the claim;
    // 2 is accepted.
    const std::pair<int, bool> cases[] = {{4, false}, {1, false}, {2, true}};
    for (auto [iLevel, claims] : cases) {
        // A successful claim moves this to 4, so each case starts again from 2.
        Player().levelClaim = 2;
        std::queue<int> queue;
        // A leftover entry, to prove the queue is emptied first: it ends with just the 4 after a
        // claim, and with nothing otherwise.
        queue.push(99);
        EXPECT_EQ(PubMethod::CheckPlayerLevelUp(0, queue, iLevel), claims) << iLevel;
        EXPECT_EQ(queue.size(), claims ? 1u : 0u);
        if (claims) {
            EXPECT_EQ(queue.front(), 4);
        }
        EXPECT_EQ(Player().levelClaim, claims ? 4 : 2);
    }
}

TEST_F(Rewards, StarsCountUpToThreeASongAndCrownsBeyond) {
    auto& owned = Player().songsOwner.songsOwner;
    owned = {{1, Data::SongUnlockType::SongUnlockType_Level},
             {2, Data::SongUnlockType::SongUnlockType_Level},
             {3, Data::SongUnlockType::SongUnlockType_Level}};
    // A highest star of 5 splits into 3 stars and 2 crowns, and 2 gives 2 stars. The third song is
    // inactive, so its 6 adds nothing: 3 + 2 = 5 stars, 2 crowns.
    owned[0].highestStar = 5;
    owned[1].highestStar = 2;
    owned[2].highestStar = 6;
    owned[2].active = false;
    int normal = -1, endless = -1;
    EXPECT_EQ(PubMethod::GetStarTotal(normal, endless), 2);
    EXPECT_EQ(normal, 5);
    EXPECT_EQ(endless, 2);
}

}  // namespace
}  // namespace Quenvar::Music
