/*
 * Checks a seven-day reward streak that is worked out from two stored values, the number of days
 * taken and the time of the last one. Tests either take days through the boxes, each confirmed in
 * a notice that must be closed before going on, or write the two values directly to reach a given
 * state. The status of each day follows from them and the current time, so the tests also move the
 * clock and refresh the view. Rewards are then checked against the table's rows, including at the
 * largest balance and with a last day that lies in the future.
 */
#include <limits>

#include "PlayerDialogs.h"
#include "core/services/PubMethodFormat.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/DailyDialog.h"
#include "engine/anim/ClipPlayer.h"

namespace Quenvar::Music {
namespace {

using enum DailyRewardStatus;
using Statuses = std::vector<DailyRewardStatus>;

class DailyReward : public PlayerDialogs {
protected:
    DailyDialog& daily = Dialog<DailyDialog>(DialogType::DailyDialog);
    CongratulationDialog& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);

    void Open() {
        dialogs.OpenNormalDialog(DialogType::DailyDialog);
        RunFor(0.4);
    }
    // Writes the stored streak directly, granting nothing, so a test can begin on a later day
    // without taking those before it.
    void Streak(int days, std::int64_t lastTaken) {
        Player().dailyContinueRewards.dailyContinueCount = days;
        Player().dailyContinueRewards.lastGetRewardTime = lastTaken;
    }
    // Negative hours lie in the past: -1.5 gives a time 5,400,000 ms before now.
    static std::int64_t HoursFromNow(double hours) {
        return PubMethod::NowMilliseconds() + std::int64_t(hours * 3600 * 1000);
    }
    // Days count from 1, and the row must exist because it is dereferenced unchecked.
    static const Data::DailyRewardConfigData& Row(int day) {
        return *Data::LocalDataManager::GetLocalDataMap<Data::DailyRewardConfigDataMap>()->GetDataByID(day);
    }
    /// Takes the day by its box, as the player does, and lets the notice that tells of it go.
    void Take(int day) {
        TapButton(daily.View(), fmt::format("Day{}", day));
        // A failed assertion returns only from this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(notice.IsShowing()) << "day " << day;
        TapButton(notice.View(), "OKButton");
    }
};

TEST_F(DailyReward, TakingADayGrantsItExactlyAndTheNextDayComesTomorrow) {
    // Days 1 and 3 are expected to pay in different currencies, so a change in the table shows up
    // here and not as a puzzling balance below.
    ASSERT_EQ(Row(1).rewardType, Data::RewardType::RewardType_Gold);
    ASSERT_EQ(Row(3).rewardType, Data::RewardType::RewardType_Diamon);
    Open();
    EXPECT_EQ(daily.GetDailyStatus(),
              (Statuses{CanGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet}));
    EXPECT_TRUE(Pressable(daily.View(), "Day1"));
    EXPECT_FALSE(Pressable(daily.View(), "Day2"));

    TapButton(daily.View(), "Day1");
    EXPECT_EQ(Player().gold, 1000 + Row(1).rewardValue);
    EXPECT_EQ(Player().diamon, 20);
    EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 1);
    EXPECT_NEAR(double(Player().dailyContinueRewards.lastGetRewardTime), double(PubMethod::NowMilliseconds()),
                1000);
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_EQ(Text(notice.View(), "Discription"),
              TextOf("got_reward", {fmt::format("{}", Row(1).rewardValue), TextOf("gold")}));
    EXPECT_EQ(dialogs.GetCurrentDialog(), &notice) << "the notice tells of it over the boxes";
    TapButton(notice.View(), "OKButton");
    EXPECT_TRUE(Showing(daily.View(), "RewardFlight")) << "the gold flies from the box";
    EXPECT_TRUE(Showing(daily.View(), "Recieved"));

    // The same day offers nothing more, whatever asks for it.
    EXPECT_EQ(daily.GetDailyStatus()[1], CanNotGet);
    // The handler is called directly to get past the boxes. Day 1 is already taken and day 2 is
    // not due until tomorrow, so neither may change the balance or the count.
    daily.OnGetDailyReward(Row(1));
    daily.OnGetDailyReward(Row(2));
    EXPECT_EQ(Player().gold, 1000 + Row(1).rewardValue);
    EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 1);

    // Tomorrow, the next day's box; then diamonds on the day after.
    SetDate(2024, 3, 11, 9);
    // The dialog stayed open while the date changed, so its boxes are refreshed before one is
    // tapped.
    daily.View()->RefreshStatus();
    EXPECT_EQ(daily.GetDailyStatus(),
              (Statuses{GotReward, CanGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet}));
    Take(2);
    EXPECT_EQ(Player().gold, 1000 + Row(1).rewardValue + Row(2).rewardValue);
    // From 9 o'clock on the 11th to 23 o'clock on the 12th is about 38 hours, yet the streak goes
    // on: the date counts, not a span of 24 hours.
    SetDate(2024, 3, 12, 23);
    daily.View()->RefreshStatus();
    Take(3);
    EXPECT_EQ(Player().diamon, 20 + Row(3).rewardValue);
    EXPECT_EQ(Player().gold, 1000 + Row(1).rewardValue + Row(2).rewardValue);
    EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 3);
}

TEST_F(DailyReward, AStreakBrokenWhileTheGameIsOpenStartsAgainAtDayOne) {
    struct Case {
        const char* what;
        int days;
        // Passed straight to HoursFromNow, so a time in the past is negative: -49 means 49 hours
        // ago.
        double hoursSinceLast;
        Statuses expected;
    };
    // Going back 49 hours always skips a whole date, which breaks the streak. Going back 24 hours
    // after seven days starts a new round at day 1, while a seventh day taken an hour ago leaves
    // all seven marked as taken.
    for (const Case& c : {
             Case{"a day missed",
                  3,
                  -49,
                  {CanGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet}},
             Case{"the day after the seventh",
                  7,
                  -24,
                  {CanGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet}},
             Case{"the seventh taken today",
                  7,
                  -1,
                  {GotReward, GotReward, GotReward, GotReward, GotReward, GotReward, GotReward}},
         }) {
        Streak(c.days, HoursFromNow(c.hoursSinceLast));
        EXPECT_EQ(daily.GetDailyStatus(), c.expected) << c.what;
    }

    // Three days are on record but the last is too old, so taking day 1 must set the count to 1
    // and not raise it to 4.
    Streak(3, HoursFromNow(-49));
    Open();
    int gold = Player().gold;
    Take(1);
    EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 1) << "the streak starts over";
    EXPECT_EQ(Player().gold, gold + Row(1).rewardValue) << "with day 1's reward";
}

TEST_F(DailyReward, ABalanceNearTheTopStopsThereRatherThanWrapping) {
    // The largest 32-bit signed value, 2147483647; one more would overflow the balance.
    constexpr int Top = std::numeric_limits<std::int32_t>::max();
    ASSERT_EQ(Row(3).rewardType, Data::RewardType::RewardType_Diamon);
    // Room is left for a single coin, so the reward can be granted only as far as the limit.
    Player().gold = Top - 1;
    Open();
    Take(1);
    EXPECT_EQ(Player().gold, Top);
    Player().diamon = Top;
    // Two days taken, the last 25 hours ago, make day 3 due, and its diamonds meet a balance that
    // is already full.
    Streak(2, HoursFromNow(-25));
    Open();
    Take(3);
    EXPECT_EQ(Player().diamon, Top);
}

TEST_F(DailyReward, AClockSetBackBeforeTheLastDayTakenAllowsNothing) {
    // The last day taken lies one hour ahead, which may still be today, and then 30 hours ahead,
    // which is surely a later date.
    for (double hoursAhead : {1.0, 30.0}) {
        Streak(2, HoursFromNow(hoursAhead));
        EXPECT_EQ(daily.GetDailyStatus(),
                  (Statuses{GotReward, GotReward, CanNotGet, CanNotGet, CanNotGet, CanNotGet, CanNotGet}))
            << hoursAhead;
        Open();
        EXPECT_FALSE(Pressable(daily.View(), "Day3")) << hoursAhead;
        // The box cannot be pressed, so the handler is called directly; it must refuse too,
        // leaving the balance and count alone and showing no notice.
        daily.OnGetDailyReward(Row(3));
        EXPECT_EQ(Player().diamon, 20) << hoursAhead;
        EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 2) << hoursAhead;
        EXPECT_FALSE(notice.IsShowing()) << hoursAhead;
    }
}

TEST_F(DailyReward, TheLastDayAlwaysGlowsAndBrightensWhenItCanBeTaken) {
    // Six days taken, the last 20 hours ago, leave the seventh due now.
    Streak(6, HoursFromNow(-20));
    Open();
    // Looked up inside Day7, since other days have an Anim of their own. The reference is kept so
    // that the same object can be compared before and after the day is taken.
    auto anim = daily.View()->Root()->Find("Day7")->Find("Anim");
    ASSERT_TRUE(anim && anim->ActiveSelf());
    EXPECT_EQ(anim->Get<ClipPlayer>()->Current(0), "effect2");
    EXPECT_FALSE(Showing(daily.View(), "Day3/Anim")) << "a day taken is not marked to take";
    Take(7);
    EXPECT_TRUE(anim->ActiveSelf());
    // The glow stays on once the day is taken but changes clip: effect2 plays while it can be
    // taken, effect1 afterwards.
    EXPECT_EQ(anim->Get<ClipPlayer>()->Current(0), "effect1");
    EXPECT_EQ(Player().diamon, 20 + Row(7).rewardValue);
}

}  // namespace
}  // namespace Quenvar::Music
