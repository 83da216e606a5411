/*
 * Plays through a ladder of seven daily rewards, each taken with one press of the WatchAds button.
 * The first fixture writes the number of steps already taken into the player's data before opening
 * the dialog, then reads the outcome back from the balances, the count and the marks in the view.
 * The second runs the whole game from a fixed moment set through the environment, so that the end
 * of the day can pass while the dialog shows.
 */
#include "PlayerDialogs.h"
#include "core/services/PubMethodFormat.h"
#include "data/tables/AdsRewardConfigDataMap.h"
#include "dialogs/AdsDialog.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {
namespace {

// Steps count from 1. The row is dereferenced unchecked, so the table must be loaded and hold the
// step.
const Data::AdsRewardConfigData& Step(int step) {
    return *Data::LocalDataManager::GetLocalDataMap<Data::AdsRewardConfigDataMap>()->GetDataByID(step);
}

class RewardLadder : public PlayerDialogs {
protected:
    AdsDialog& ladder = Dialog<AdsDialog>(DialogType::AdsDialog);

    RewardLadder() { LoadTable("adsrewardconfig"); }

    void Open(int taken) {
        // The count has to be in place before the dialog opens: 3 marks steps 1 to 3 and offers
        // step 4.
        Player().watchAdsData.watchCount = taken;
        dialogs.OpenNormalDialog(DialogType::AdsDialog);
        RunFor(0.4);
    }
    std::vector<bool> Received() {
        std::vector<bool> marks;
        // Boxes are named from 1 but the result is indexed from 0, so step 4 is read as
        // Received()[3].
        for (int step = 1; step <= AdsDialogUI::StepCount; ++step)
            marks.push_back(
                bool(Showing(ladder.View(), fmt::format("Ad{}", step))->Find("Received")->ActiveSelf()));
        return marks;
    }
};

TEST_F(RewardLadder, TheStepsTakenTodayAreMarkedAndTheNextIsOfferedAndTakenForFree) {
    // The sums below add step 4 to gold and step 6 to diamonds, so the table's reward types are
    // confirmed first.
    ASSERT_EQ(Step(4).rewardType, Data::RewardType::RewardType_Gold);
    ASSERT_EQ(Step(6).rewardType, Data::RewardType::RewardType_Diamon);
    Open(3);
    EXPECT_EQ(Received(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(Text(ladder.View(), "NextRewardValue"), fmt::format(" +{}", Step(4).rewardValue));
    EXPECT_EQ(Text(ladder.View(), "TimeText"), TextOf("ads_watch_video", {"1"}));

    TapButton(ladder.View(), "WatchAds");
    EXPECT_EQ(Player().gold, 1000 + Step(4).rewardValue);
    EXPECT_EQ(Player().watchAdsData.watchCount, 4);
    EXPECT_NEAR(double(Player().watchAdsData.lastWatchTime), double(PubMethod::NowMilliseconds()), 1000);
    EXPECT_EQ(Received()[3], true);
    EXPECT_TRUE(Showing(ladder.View(), "RewardFlight")) << "the gold flies from its box";
    EXPECT_EQ(Text(ladder.View(), "NextRewardValue"), fmt::format(" +{}", Step(5).rewardValue));

    // These presses take steps 5 and 6; step 6 adds its diamonds to the 20 held at the start.
    TapButton(ladder.View(), "WatchAds");
    TapButton(ladder.View(), "WatchAds");
    EXPECT_EQ(Player().diamon, 20 + Step(6).rewardValue);
}

TEST_F(RewardLadder, AllSevenTakenLeaveNothingToTake) {
    Open(6);
    TapButton(ladder.View(), "WatchAds");
    EXPECT_EQ(Player().diamon, 20 + Step(7).rewardValue);
    EXPECT_EQ(Received(), std::vector<bool>(7, true));
    EXPECT_FALSE(Showing(ladder.View(), "WatchAds"));
    EXPECT_TRUE(Showing(ladder.View(), "SpecificObject"));

    int gold = Player().gold, diamonds = Player().diamon;
    // The button no longer shows, so the handler is called directly to prove that it refuses an
    // eighth step by itself.
    ladder.OnWatchAds("WatchAds");
    EXPECT_EQ(Player().watchAdsData.watchCount, 7);
    EXPECT_EQ(Player().gold + Player().diamon, gold + diamonds);
    // Nor does anything come from a ladder that does not show.
    ladder.HideDialog();
    // With a count of 2 there are steps left to take, so only the hidden dialog can explain the
    // refusal.
    Player().watchAdsData.watchCount = 2;
    ladder.OnWatchAds("WatchAds");
    EXPECT_EQ(Player().watchAdsData.watchCount, 2);
}

TEST(RewardLadderCountdown, ReadsHoursMinutesAndSecondsOfTwoDigitsEach) {
    EXPECT_EQ(AdsDialogUI::FormatCountdown(0), "00h00m00s");
    EXPECT_EQ(AdsDialogUI::FormatCountdown(3600 * 23 + 60 * 5 + 9), "23h05m09s");
    EXPECT_EQ(AdsDialogUI::FormatCountdown(-3), "00h00m00s");
}

/// The whole game with a calendar that runs with its frames, from a fixed moment.
class RewardLadderGame : public MenuGame {
protected:
    std::optional<std::string> savedNow;

    RewardLadderGame() {
        // The value is copied into a string because the pointer from getenv may not stay valid
        // once setenv changes the variable.
        if (const char* now = std::getenv("QUENVAR_NOW")) savedNow = now;
        setenv("QUENVAR_NOW", "1767000000", 1);
    }
    // Puts the variable back as it was, removing it if it was not set before, so that later tests
    // in the process are unaffected.
    ~RewardLadderGame() override {
        if (savedNow)
            setenv("QUENVAR_NOW", savedNow->c_str(), 1);
        else
            unsetenv("QUENVAR_NOW");
    }
};

TEST_F(RewardLadderGame, TheEndOfTheDayWhileItShowsStartsTheLadderAgain) {
    BootToMenu({"180x320", "", {}});
    auto& player = *Data::StaticData::Current().userData;
    // After the half second of waiting about 2000 of these 2500 ms remain, which reads as
    // 00h00m02s. The later wait of 4 seconds ends about 2 seconds past the end of the day, beyond
    // the whole second that the reset needs.
    player.endOfDay = PubMethod::NowMilliseconds() + 2500;
    player.watchAdsData.watchCount = 3;
    GameDialogMgr::GetInstance().OpenNormalDialog(DialogType::AdsDialog);
    Run("wait 0.5");
    EXPECT_EQ(Text("AdsDialog/ResetTimeText"), "00h00m02s");
    EXPECT_TRUE(Shows("AdsDialog/Ad3/Received"));
    // The clock resets once the end of the day is a whole second behind.
    Run("wait 4");
    EXPECT_EQ(player.watchAdsData.watchCount, 0);
    EXPECT_FALSE(Shows("AdsDialog/Ad1/Received")) << "redrawn";
    EXPECT_EQ(Text("AdsDialog/NextRewardValue"), fmt::format(" +{}", Step(1).rewardValue));
}

}  // namespace
}  // namespace Quenvar::Music
