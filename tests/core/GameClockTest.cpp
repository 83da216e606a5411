/*
 * Runs GameTimeMgr against a wall clock that the tests set by hand, to check how it grants lives,
 * rolls the player over to a new day and recovers from dates too far ahead. Two clocks are at
 * work: RunFor advances the engine's time and so brings the ticks, while `now` stands still until
 * a test assigns it. SetShowReset starts the clock and takes the callbacks for the countdown and
 * the reset.
 */
#include <gtest/gtest.h>

#include "core/app/GameTimeMgr.h"
#include "core/services/Constant.h"
#include "data/DataHooks.h"
#include "data/Dates.h"
#include "data/StaticData.h"
#include "data/records/UserData.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Day = 24 * 60 * Minute;

class GameClock : public EngineFixture, public testing::Test {
protected:
    TempDir storage;
    std::int64_t now = 1'767'000'000'000;  // a fixed moment, whatever the machine's date
    GameTimeMgr clock;
    // StaticData owns the player; this reference is valid only until the destructor resets
    // userData.
    Data::UserData& player = *(Data::StaticData::Current().userData = Data::UserData::CreateNewUserData());

    GameClock() {
        Data::DataHooks::Current().storageDir = storage.Path();
        // Reads the member at each call, so assigning `now` moves the time for later ticks.
        Data::DataHooks::Current().now = [this] { return now; };
        player.endOfDay = Data::Dates::EndOfDay(now);
    }
    ~GameClock() override { Data::StaticData::Current().userData.reset(); }
};

TEST_F(GameClock, GrantsTheLivesThatAreDueAndStopsAtTheCap) {
    player.life = 10;
    // The stamp is when the next life falls due. Lives due 30 and 15 minutes ago and right now
    // make three, so 10 becomes 13 and the next is due in 15 minutes.
    player.changeLifeTime = now - 30 * Minute;
    clock.SetShowReset({}, {});
    // The tick reads the time itself; the first comes 0.01 s after the clock starts.
    RunFor(0.05);
    ASSERT_EQ(clock.CurrentTime(), now);
    EXPECT_EQ(player.life, 13);
    EXPECT_EQ(player.changeLifeTime, now + 15 * Minute);

    player.life = Constant::MAX_LIFE - 2;
    // Five lives are due by now but only two fit under the cap; at the cap the stamp becomes 0, as
    // no life is pending.
    player.changeLifeTime = now - 60 * Minute;
    RunFor(1);
    EXPECT_EQ(player.life, Constant::MAX_LIFE);
    EXPECT_EQ(player.changeLifeTime, 0);
}

TEST_F(GameClock, ResetsOneDayPerTickAndSavesEachTime) {
    player.endOfDay = Data::Dates::EndOfDay(now) - 3 * Day;
    player.freeWheel = 2;
    player.totalPlayFinish = 7;
    int resets = 0;
    std::vector<int> countdowns;
    clock.SetShowReset([&](int seconds) { countdowns.push_back(seconds); }, [&] { ++resets; });
    // The first reset happens inside SetShowReset, before any frame.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(player.freeWheel, 0);
    EXPECT_EQ(player.totalPlayFinish, 0);
    ASSERT_TRUE(Data::UserData::LoadUserData());
    // Read back from storage: one reset moved the day's end from three days behind to two, and
    // that was already saved.
    EXPECT_EQ(Data::UserData::LoadUserData()->endOfDay, Data::Dates::EndOfDay(now) - 2 * Day);

    RunFor(2.05);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(player.endOfDay, Data::Dates::EndOfDay(now));
    ASSERT_FALSE(countdowns.empty());
    EXPECT_EQ(countdowns.back(), int((player.endOfDay - now) / 1000));
}

TEST_F(GameClock, AnEndOfDayMonthsAheadWaitsNoLongerThanToday) {
    // As a clock once set ahead and then put right leaves them.
    player.endOfDay = Data::Dates::EndOfDay(now) + 90 * Day;
    player.dailyContinueRewards = {now + 90 * Day, 3};
    player.freeWheel = now + 90 * Day;
    int resets = 0;
    clock.SetShowReset({}, [&] { ++resets; });
    RunFor(0.05);
    // The far date is pulled back to today's end without counting as a reset.
    EXPECT_EQ(player.endOfDay, Data::Dates::EndOfDay(now));
    EXPECT_EQ(player.dailyContinueRewards.lastGetRewardTime, now);
    EXPECT_EQ(resets, 0) << "today's counters stay until today ends";

    now = Data::Dates::EndOfDay(now) + 2000;
    RunFor(1.05);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(player.freeWheel, 0) << "the next day's spin is free";
    EXPECT_EQ(player.endOfDay, Data::Dates::EndOfDay(now));
}

TEST_F(GameClock, HalfASecondBeforeTheEndIsNotYetTheNextDay) {
    int resets = 0;
    std::vector<int> countdowns;
    now = player.endOfDay - 500;
    clock.SetShowReset([&](int seconds) { countdowns.push_back(seconds); }, [&] { ++resets; });
    // The countdown drops fractions, so 500 ms left reads as 0 seconds although the day has not
    // ended.
    EXPECT_EQ(countdowns, std::vector<int>{0});
    EXPECT_EQ(resets, 0);
    now = player.endOfDay + 1999;
    RunFor(1.05);
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace Quenvar::Music
