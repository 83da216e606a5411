/*
 * Drives the level-up panel on simulated time and compares what it shows with what it has already
 * added to the player record. A test opens the dialog with a queue of levels under levelUpQueue,
 * runs the clock past the opening delay, then taps claim to bring up the next level. Expected
 * totals count from the 1000 gold and 20 diamonds that the base fixture puts in the record. The
 * rating dialog is watched as well, because the claim of the last level opens it.
 */
#include <deque>

#include "PlayerDialogs.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "dialogs/LevelUpDialog.h"
#include "dialogs/RateDialog.h"

namespace Quenvar::Music {
namespace {

class LevelUp : public PlayerDialogs {
protected:
    LevelUpDialog& levelUp = Dialog<LevelUpDialog>(DialogType::LevelUpDialog);
    RateDialog& rate = Dialog<RateDialog>(DialogType::RateDialog);

    // The base constructor has run by now but does not load the song table, which the unlock lists
    // are read from.
    LevelUp() { LoadTable("gamesongconfig"); }

    void Open(DialogParam param) { dialogs.OpenNormalDialog(DialogType::LevelUpDialog, param); }
    // The value has to be a std::deque<int>: the plain int 3 passed in a later test opens nothing.
    static DialogParam Queue(std::deque<int> levels) { return {{"levelUpQueue", std::move(levels)}}; }
    /// The level the panel shows, or -1 when it does not show.
    int ShownLevel() {
        if (!levelUp.IsShowing()) return -1;
        return std::stoi(Text(levelUp.View(), "LevelText"));
    }
    /// Waits for the claim button to grow in, then claims.
    void Claim() {
        RunFor(2.0);
        TapButton(levelUp.View(), "ClaimButton");
    }
};

TEST_F(LevelUp, EachLevelOfTheQueueGrantsAsItShowsAndTheLastClaimAsksForARating) {
    Open(Queue({1, 2}));
    RunFor(0.45);
    EXPECT_EQ(ShownLevel(), -1) << "half a second after the asking";
    EXPECT_EQ(Player().gold, 1000);
    RunFor(0.1);
    EXPECT_EQ(ShownLevel(), 1);
    EXPECT_EQ(Player().gold, 1200) << "granted as it is prepared, before the claim";
    EXPECT_EQ(Player().diamon, 22);
    auto count = [&](std::string_view box) {
        return levelUp.View()->Root()->Find(box)->Find("RewardCount")->Get<Label>()->Text();
    };
    // The boxes agree with the record: 2 diamonds took it from 20 to 22, and 200 gold from 1000 to
    // 1200.
    EXPECT_EQ(count("Reward0"), "2");
    EXPECT_EQ(count("Reward1"), "200");
    EXPECT_FALSE(Showing(levelUp.View(), "Reward2"));

    Claim();
    // The wait is 0.3 + 0.5 = 0.8 s, so 0.75 s falls just short of it and the 0.1 s after that
    // passes it.
    RunFor(0.75);
    EXPECT_EQ(ShownLevel(), 1) << "0.3 s, then half a second more";
    RunFor(0.1);
    EXPECT_EQ(ShownLevel(), 2);
    EXPECT_EQ(Player().gold, 1400);
    EXPECT_FALSE(rate.IsShowing());

    Claim();
    RunFor(0.35);
    EXPECT_EQ(ShownLevel(), -1);
    EXPECT_TRUE(rate.IsShowing()) << "the rating is asked for after the last level";
    EXPECT_EQ(Player().gold, 1400);
}

TEST_F(LevelUp, TheSongsThatALevelUnlocksAreListedInTableOrderFourAtMost) {
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    std::vector<std::string> expected;
    for (const auto& song : songs->GetSongByLevel(0))
        if (song.unlockType == Data::SongUnlockType::SongUnlockType_Level) expected.push_back(song.songName);
    // Also keeps expected[0] to expected[3] in range for the loop below.
    ASSERT_GT(expected.size(), 4u) << "level 0 unlocks more songs than the panel lists";
    EXPECT_EQ(LevelUpDialog::GetLevelUpData(0).UnlockSongsName, expected);
    // Level 1 has songs bought as well, which it leaves out.
    std::vector<std::string> unlocked;
    for (const auto& song : songs->GetSongByLevel(1))
        if (song.unlockType == Data::SongUnlockType::SongUnlockType_Level) unlocked.push_back(song.songName);
    // Without a bought song at level 1 the comparison below would pass even if nothing were
    // filtered.
    ASSERT_LT(unlocked.size(), songs->GetSongByLevel(1).size());
    EXPECT_EQ(LevelUpDialog::GetLevelUpData(1).UnlockSongsName, unlocked);

    Open(Queue({0}));
    RunFor(2.6);
    for (int k = 0; k < 4; ++k) {
        auto title = Showing(levelUp.View(), fmt::format("SongTitle{}", k));
        ASSERT_TRUE(title) << k;
        EXPECT_EQ(title->Get<Label>()->Text(), expected[std::size_t(k)]);
        EXPECT_NEAR(title->LocalPosition().x, 0, 0.01) << "slid in";
    }
}

TEST_F(LevelUp, NoQueueOrAnEmptyOneShowsNothingAndGrantsNothing) {
    // The three cases are a missing key, an empty deque and a value of the wrong type.
    for (const DialogParam& param : {DialogParam{}, Queue({}), DialogParam{{"levelUpQueue", 3}}}) {
        Open(param);
        RunFor(1);
        EXPECT_FALSE(levelUp.IsShowing());
        EXPECT_EQ(Player().gold, 1000);
        EXPECT_EQ(dialogs.GetCurrentDialog(), nullptr);
    }
}

TEST_F(LevelUp, TheBonusGrantsTheLevelOnceMoreAndASecondClaimSkipsNoLevel) {
    Open(Queue({1, 2, 3}));
    RunFor(2.6);
    TapButton(levelUp.View(), "BonusButton");
    // Level 1 counted twice: 1000 + 200 + 200 gold, and 20 + 2 + 2 diamonds.
    EXPECT_EQ(Player().gold, 1400);
    EXPECT_EQ(Player().diamon, 24);
    EXPECT_FALSE(Showing(levelUp.View(), "BonusButton")) << "one bonus a level";

    // A claim, and another tap as the next level is on its way.
    TapButton(levelUp.View(), "ClaimButton");
    TapButton(levelUp.View(), "ClaimButton");
    RunFor(0.5);
    EXPECT_EQ(ShownLevel(), 2);
    // The queue holds the levels still to come: 1 and 2 have been taken off, so a second tap that
    // counted would have removed 3 too.
    EXPECT_EQ(levelUp.Queue(), (std::deque<int>{3}));
    RunFor(2.1);
    EXPECT_TRUE(Showing(levelUp.View(), "BonusButton")) << "offered again for the new level";
}

}  // namespace
}  // namespace Quenvar::Music
