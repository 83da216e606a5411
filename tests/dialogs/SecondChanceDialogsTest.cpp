/*
 * Opens the retry, revive and lucky-box dialogs, lets simulated time pass, taps buttons or presses
 * the back key, and compares what the dialogs report with exact expected values. PlayAnswers and
 * HomeAnswers play the parts of the play screen and the menu: they append the reports under test
 * to vectors, so a missing or doubled report fails as surely as a wrong one. The fixture fetches
 * its dialogs once and reopens them within a test, so the looping tests clear the recorded answers
 * before each case. For the retry dialog and the lucky box, the back key runs the opener's cancel
 * action, counted in `cancelled`, instead of reporting an answer.
 */
#include <optional>
#include <vector>

#include "PlayerDialogs.h"
#include "core/services/Constant.h"
#include "dialogs/LuckyDialog.h"
#include "dialogs/LuckyDialogResult.h"
#include "dialogs/RetryDialog.h"
#include "dialogs/ReviveDialog.h"
#include "engine/anim/ClipPlayer.h"
#include "gameplay/IGamePlaySysCallback.h"
#include "menu/IHomeTabUICallback.h"

namespace Quenvar::Music {
namespace {

/// The play screen as the second-chance dialogs see it: what they report, in order.
struct PlayAnswers : IGamePlaySysCallback {
    // The defaulted equality lets a whole vector be compared at once. The member order is that of
    // the braces in the tests: {false, 3, 2} is a refusal with action 3 and tempAddNote 2.
    struct Retry {
        bool retry;
        int action, tempAddNote;
        bool operator==(const Retry&) const = default;
    };
    // Read {true, true, 1, 3, 2} as retry, retryAds, action 1, tempAddNote 3 and lifeBuy 2.
    // Neighbouring members share a type, so a swapped pair would still compile and only change the
    // meaning.
    struct Revive {
        bool retry, retryAds;
        int action, tempAddNote, lifeBuy;
        bool operator==(const Revive&) const = default;
    };
    std::vector<Retry> retries;
    std::vector<Revive> revives;
    // Holds whether the reward was taken and its amount; a refusal is recorded too, with the
    // amount that was on offer.
    std::vector<std::pair<bool, int>> boxes;

    void OnRetry(bool retry, int action, int tempAddNote) override {
        retries.push_back({retry, action, tempAddNote});
    }
    void OnRetryRevive(bool retry, bool retryAds, int action, int tempAddNote, int lifeBuy) override {
        revives.push_back({retry, retryAds, action, tempAddNote, lifeBuy});
    }
    void OnRetryLuckyBox(bool reward, int value) override { boxes.emplace_back(reward, value); }
    // The remaining calls have empty bodies, so a dialog that makes one of them goes unnoticed by
    // these tests.
    void OnStart() override {}
    void OnResumeGame(bool) override {}
    void OnUpdateScore(int) override {}
    void OnUpdatePerfect(TileTriggerState) override {}
    void OnShowResult(Ref<Tile>, int, bool) override {}
    void OnChangeGameState(GamePlayState, int) override {}
    void OnChangeAudioState(bool) override {}
    void OnTriggerTile(TriggerType, Tile&, TileTriggerState) override {}
    void OnOpenGift(bool, std::optional<Data::RewardData>, Vec3) override {}
    void OnRevival() override {}
    void StopOrBackMenu() override {}
};

// Kept apart from PlayAnswers so that a test can tell which of the two callbacks a lucky box
// answered.
struct HomeAnswers : IHomeTabUICallback {
    std::vector<std::pair<bool, int>> boxes;
    void OnRetryLuckyBox(bool reward, int value) override { boxes.emplace_back(reward, value); }
    void OnPlayClick() override {}
    void OnPlayHotSongClick() override {}
    void OnPlayHotSongClick1() override {}
    void OnPlayAlbumClick() override {}
    void OnLuckyWheelClick() override {}
    void OnDailyRewardClick() override {}
    void OnWatchAdsClick() override {}
    void OnRateClick() override {}
    void OnPurchaseHotAlbum() override {}
    void OnMoreGameClick() override {}
};

class SecondChances : public PlayerDialogs {
protected:
    PlayAnswers play;
    int cancelled = 0;
    RetryDialog& retry = Dialog<RetryDialog>(DialogType::RetryDialog);
    ReviveDialog& revive = Dialog<ReviveDialog>(DialogType::ReviveDialog);
    LuckyDialog& lucky = Dialog<LuckyDialog>(DialogType::LuckyDialog);
    LuckyDialogResult& opened = Dialog<LuckyDialogResult>(DialogType::LuckyDialogResult);

    // The action captures the fixture, so it must not outlive it. Several actions made in one test
    // add to the same counter.
    Action Cancel() {
        return [this] { ++cancelled; };
    }
};

TEST_F(SecondChances, TheRetryCountsDownFromTenOnceASecondThenReportsTheTimeOut) {
    dialogs.OpenRetryDialog(&play, 2, false, Cancel());
    std::vector<std::string> shown;
    // Each pass lasts one second and samples in its middle, half a second from the ticks on either
    // side, so a small timing error cannot change the number read. Pass 0 reads 10 at 0.5 s and
    // pass 9 reads 1 at 9.5 s; the last two passes run beyond the end.
    for (int second = 0; second < 12; ++second) {
        RunFor(0.5);
        // A closed dialog adds no entry, so the length of the list also tells when the countdown
        // ended.
        if (retry.IsShowing()) shown.push_back(Text(retry.View(), "AdsCoolDown"));
        RunFor(0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_FALSE(retry.IsShowing());
    // Action 3 is the time-out, next to 1 and 2 from the buttons in the following test. The final
    // 2 is the tempAddNote given to the opener, handed back unchanged.
    EXPECT_EQ(play.retries, (std::vector<PlayAnswers::Retry>{{false, 3, 2}}));
    EXPECT_EQ(play.retries.size(), 1u) << "the countdown stops with it";
}

TEST_F(SecondChances, TheRetryButtonsReportTheirAnswersAndTheBackKeyCancels) {
    struct Case {
        bool everyTime;
        std::string_view button;
        PlayAnswers::Retry expected;
    };
    // The third argument of the opener picks which of TextTrue and TextFalse shows, and the loop
    // covers both values while it covers both buttons.
    for (Case test : {Case{true, "WatchBtn", {true, 1, 0}}, Case{false, "CloseBtn", {false, 2, 0}}}) {
        play.retries.clear();
        dialogs.OpenRetryDialog(&play, 0, test.everyTime, Cancel());
        RunFor(0.1);
        EXPECT_EQ(bool(Showing(retry.View(), "TextTrue")), test.everyTime);
        EXPECT_EQ(bool(Showing(retry.View(), "TextFalse")), !test.everyTime);
        TapButton(retry.View(), test.button);
        EXPECT_EQ(play.retries, (std::vector<PlayAnswers::Retry>{test.expected})) << test.button;
        EXPECT_FALSE(retry.IsShowing());
    }
    dialogs.OpenRetryDialog(&play, 0, false, Cancel());
    RunFor(0.2);
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_EQ(cancelled, 1) << "the back key runs the opener's cancel action";
    // The one entry is the CloseBtn answer left by the last pass of the loop; the back key must
    // not add a second.
    EXPECT_EQ(play.retries.size(), 1u) << "and reports nothing of its own";
}

TEST_F(SecondChances, TheReviveShowsTheRunsStarsOrCrownsAndNotes) {
    struct Case {
        int stars, notes;
        bool crown;
        // entryShown has a flag for each of the six entries, passShown only for the entries that
        // are active, hence three.
        std::vector<bool> entryShown, passShown;
        std::string noteText;
    };
    // Entries 0 to 2 are the stars and 3 to 5 the crowns. With crowns the count runs on from
    // three, so 5 lights 5 - 3 = 2 crowns and 6 lights all three.
    const Case cases[] = {
        {2, 37, false, {true, true, true, false, false, false}, {true, true, false}, "37"},
        {5, 120, true, {false, false, false, true, true, true}, {true, true, false}, "120"},
        // Every crown won, and a count that went below zero, reads 0.
        {6, -4, true, {false, false, false, true, true, true}, {true, true, true}, "0"},
    };
    for (const Case& test : cases) {
        dialogs.OpenReviveDialog(&play, 0, false, test.stars, test.notes, test.crown, Cancel());
        RunFor(0.1);
        const ReviveDialogUI* view = revive.View();
        std::vector<bool> entries, passes;
        for (int i = 0; i < 6; ++i) {
            Ref<SceneObject> entry = view->StarEntry(i);
            ASSERT_TRUE(entry) << i;
            entries.push_back(entry->ActiveSelf());
            // Hidden entries are skipped, so an index into `passes` counts within the shown three
            // and not within the six.
            if (entry->ActiveSelf()) passes.push_back(entry->Find("Pass")->ActiveSelf());
        }
        EXPECT_EQ(entries, test.entryShown) << test.stars;
        EXPECT_EQ(passes, test.passShown) << test.stars;
        EXPECT_EQ(Text(view, "TextResult"), test.noteText);
        // The first entry of the shown three is won in each case, so its "Pass" object is active
        // and has a clip to look at.
        auto anim = view->StarEntry(test.crown ? 3 : 0)->Find("Pass")->Get<ClipPlayer>();
        EXPECT_EQ(anim->Current(0), "appear");
        // Together with the 0.1 s above this reaches 2.2 s after opening. The shine is looked for
        // on track 1, apart from the appearing clip on track 0.
        RunFor(2.1);
        EXPECT_EQ(anim->Current(1), "idle") << "a won star shines after two seconds";
        dialogs.CloseAllDialog();
    }
}

TEST_F(SecondChances, TheRevivesPriceFollowsTheRevivesBoughtAndEachButtonReportsItsAnswer) {
    struct Case {
        int bought;
        std::optional<std::string> price;
        std::string_view button;
        PlayAnswers::Revive expected;
    };
    // The paid button reports the revives bought so far as lifeBuy: with 2 bought the price reads
    // 10 and the answer ends in 2. The free revive and the refusal report 0 there, even with 4
    // bought.
    const Case cases[] = {
        {1, "200", "ConditionPlay", {true, true, 1, 3, 1}},
        {2, "10", "ConditionPlay", {true, true, 1, 3, 2}},
        {3, "15", "ConditionPlay", {true, true, 1, 3, 3}},
        // No price past three: the free revive and the refusal stay.
        {4, std::nullopt, "WatchAdsButton", {true, true, 1, 3, 0}},
        {0, std::nullopt, "CloseBtn", {false, false, 2, 3, 0}},
    };
    for (const Case& test : cases) {
        Player().lifePlay = test.bought;
        play.revives.clear();
        dialogs.OpenReviveDialog(&play, 3, false, 1, 10, false, Cancel());
        RunFor(0.1);
        EXPECT_EQ(bool(Showing(revive.View(), "ConditionPlay")), test.price.has_value()) << test.bought;
        // Without a price the whole button is hidden, so there is no text to compare.
        if (test.price) {
            EXPECT_EQ(Text(revive.View(), "ConditionText"), *test.price);
        }
        TapButton(revive.View(), test.button);
        EXPECT_EQ(play.revives, (std::vector<PlayAnswers::Revive>{test.expected})) << test.bought;
        EXPECT_FALSE(revive.IsShowing());
    }
    // Nobody answers: after its nine seconds it reports the time out.
    play.revives.clear();
    dialogs.OpenReviveDialog(&play, 1, false, 1, 10, false, Cancel());
    // The two waits bracket the deadline, half a second before it and half a second after it.
    RunFor(Constant::TIME_TO_REVIVE - 0.5);
    EXPECT_TRUE(revive.IsShowing());
    RunFor(1);
    EXPECT_EQ(play.revives, (std::vector<PlayAnswers::Revive>{{false, false, 3, 1, 0}}));
}

TEST_F(SecondChances, TheLuckyBoxGivesItsRewardWhenTakenAndTellsWhoeverOpenedIt) {
    HomeAnswers home;
    // Both callbacks are given here, so the empty home.boxes below shows that the play screen
    // comes first. The later openings pass null for it, and then the menu is answered.
    dialogs.OpenLuckyDialog(&play, &home, true, Constant::RANDOM_LUCKYGOLD, Cancel());
    EXPECT_EQ(Text(lucky.View(), "TextReward"), "+ 150");
    EXPECT_EQ(Text(lucky.View(), "TextValueReward"), "150");
    TapButton(lucky.View(), "WatchAdsButton");
    // The balance starts at 1000, and the 1150 reached here is what the back key check at the end
    // still expects.
    EXPECT_EQ(Player().gold, 1000 + 150);
    EXPECT_EQ(play.boxes, (std::vector<std::pair<bool, int>>{{true, 150}}));
    EXPECT_TRUE(home.boxes.empty()) << "the play screen, when it opened the box";
    EXPECT_FALSE(lucky.IsShowing());

    // From the menu, diamonds; turned down they are not given.
    dialogs.OpenLuckyDialog(nullptr, &home, true, Constant::RANDOM_LUCKYGCOIN, Cancel());
    EXPECT_EQ(Text(lucky.View(), "TextReward"), "+ 5");
    TapButton(lucky.View(), "CloseButton");
    EXPECT_EQ(home.boxes, (std::vector<std::pair<bool, int>>{{false, 5}}));
    // Still the starting balance, although the refusal reported the 5 that was offered.
    EXPECT_EQ(Player().diamon, 20);

    // Another value leaves the box as it was; taking it gives what it shows.
    dialogs.OpenLuckyDialog(nullptr, &home, true, 42, Cancel());
    EXPECT_EQ(Text(lucky.View(), "TextReward"), "+ 5");
    TapButton(lucky.View(), "WatchAdsButton");
    // The 5 diamonds were set by the opening before this one, so the steps depend on their order:
    // 20 + 5 = 25.
    EXPECT_EQ(Player().diamon, 25);
    EXPECT_EQ(home.boxes.back(), (std::pair<bool, int>{true, 5}));

    dialogs.OpenLuckyDialog(nullptr, &home, true, Constant::RANDOM_LUCKYGOLD, Cancel());
    RunFor(0.2);
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Player().gold, 1150) << "the back key takes nothing";
}

TEST_F(SecondChances, TheOpenedBoxGoesByItselfAfterItsFifthTickAndItsCallbackRunsOnce) {
    int closed = 0;
    dialogs.OpenLuckyDialogResult(Constant::RANDOM_LUCKYGCOIN, [&] { ++closed; });
    EXPECT_EQ(Text(opened.View(), "TextReward"), "+ 5");
    EXPECT_EQ(opened.View()->Anim()->Current(0), LuckyDialogResultUI::GemClip);
    // This wait and the next bracket the closing between 3.9 s and 4.2 s after opening.
    RunFor(3.9);
    EXPECT_TRUE(opened.IsShowing());
    EXPECT_EQ(closed, 0);
    RunFor(0.3);
    EXPECT_FALSE(opened.IsShowing());
    EXPECT_EQ(closed, 1);
    dialogs.CloseDialog();
    EXPECT_EQ(closed, 1) << "hiding it again runs nothing more";

    // The back key hides it early, the same way.
    dialogs.OpenLuckyDialogResult(Constant::RANDOM_LUCKYGOLD, [&] { ++closed; });
    EXPECT_EQ(opened.View()->Anim()->Current(0), LuckyDialogResultUI::GoldClip);
    RunFor(1);
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_EQ(closed, 2);
    // Runs to 5 s after opening, past the moment when an untouched box has gone, so a tick still
    // pending after the early hiding would show as a third call.
    RunFor(4);
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace Quenvar::Music
