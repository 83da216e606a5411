#include "PlayFixture.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "dialogs/ReviveDialog.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

/// A run whose end offers the revive dialog in place of the result, as a screen that opens it would.
class Revive : public PlayFixture {
protected:
    int handedOver = 0;
    ReviveDialog& revive =
        *GameDialogMgr::GetInstance().GetInstanceDialog<ReviveDialog>(DialogType::ReviveDialog);
    /// The revives already bought in this run, for the price the dialog offers.
    int boughtBefore = 0;

    Revive() {
        GamePlayHooks::Current().showResult = [this](GamePlaySys& run) {
            ++handedOver;
            Data::StaticData::Current().userData->lifePlay = boughtBefore;
            GameDialogMgr::GetInstance().OpenReviveDialog(&run, 0, false, run.CurrentStar(),
                                                          run.CurrentNodeCount(), false, {});
        };
    }

    /// Plays the first note, lets the second go by and waits for the offer.
    void MissTheSecondNote() {
        Enter(LevelOf({2, 3, 4, 5, 6, 7, 8}), Tone(12));
        Start();
        RunToSong(2.02);
        Tap(TrueTile(0));
        for (int i = 0; i < 400 && !revive.IsShowing(); ++i) host.Step();
        ASSERT_TRUE(revive.IsShowing());
        ASSERT_EQ(handedOver, 1);
        host.Run(0.6);
    }
    void TapButton(std::string_view name) {
        auto button = revive.View()->Root()->Find(name);
        ASSERT_TRUE(button && button->ActiveInHierarchy()) << name;
        Vec2 at = UiSystem::WindowRect(RectTransform::Of(*button)).Center();
        host.Down(0, at.x, at.y);
        host.Step();
        host.Up(0);
        host.Step();
    }
};

TEST_F(Revive, TheFreeReviveTakesTheRunOnFromTheMissedTileAtTheNextTouch) {
    MissTheSecondNote();
    Ref<Tile> held = Play().ContinueTile();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->TileIndex(), 1);
    int gold = Data::StaticData::Current().userData->gold;

    TapButton("WatchAdsButton");
    EXPECT_FALSE(revive.IsShowing());
    host.Run(0.2);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Interrupt) << "it waits for the player";
    EXPECT_EQ(Data::StaticData::Current().userData->gold, gold) << "free";
    EXPECT_EQ(Data::StaticData::Current().userData->lifePlay, 1);
    EXPECT_EQ(Play().CurrentNodeCount(), 2) << "the missed note counts as played";
    EXPECT_FALSE(Play().RunEnded());

    // The held tile blinks in view; touching it plays on, and the next tile is judged again.
    ASSERT_TRUE(held->Object().ActiveInHierarchy());
    Tap(*held);
    host.Run(0.1);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    double resumed = Play().SongTime();
    host.Run(0.5);
    EXPECT_GT(Play().SongTime(), resumed + 0.4) << "the song goes on";
    for (int i = 0; i < 600 && handedOver < 2; ++i) host.Step();
    EXPECT_EQ(handedOver, 2) << "an untapped tile ends the revived run again";
}

TEST_F(Revive, ARevivePaidForCostsItsPriceAndOneThatCannotBePaidEndsTheRun) {
    boughtBefore = 1;
    Data::StaticData::Current().userData->gold = 250;
    MissTheSecondNote();
    EXPECT_EQ(revive.View()->Root()->Find("ConditionText")->Get<Label>()->Text(), "200");
    TapButton("ConditionPlay");
    host.Run(0.2);
    EXPECT_EQ(Data::StaticData::Current().userData->gold, 50);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Interrupt);
    Tap(*Play().ContinueTile());
    host.Run(0.1);
    ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play);

    // The next miss: 50 gold is short of the 200 asked, and the notice's close ends the run.
    for (int i = 0; i < 600 && handedOver < 2; ++i) host.Step();
    ASSERT_EQ(handedOver, 2);
    host.Run(0.6);
    TapButton("ConditionPlay");
    auto& notice = *GameDialogMgr::GetInstance().GetInstanceDialog<CongratulationDialog>(
        DialogType::CongratulationDialog);
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_EQ(Data::StaticData::Current().userData->gold, 50);
    host.Run(0.6);
    Vec2 ok = UiSystem::WindowRect(RectTransform::Of(*notice.View()->Root()->Find("OKButton"))).Center();
    host.Down(0, ok.x, ok.y);
    host.Step();
    host.Up(0);
    host.Step();
    EXPECT_EQ(handedOver, 3) << "the run ends";
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
}

TEST_F(Revive, TurningTheOfferDownOrLettingItRunOutEndsTheRun) {
    MissTheSecondNote();
    TapButton("CloseBtn");
    EXPECT_EQ(handedOver, 2) << "the run ends at once";
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
    // This screen offers again at every end; this time nobody answers.
    ASSERT_TRUE(revive.IsShowing());
    host.Run(Constant::TIME_TO_REVIVE - 0.5);
    EXPECT_EQ(handedOver, 2);
    host.Run(1);
    EXPECT_EQ(handedOver, 3) << "the offer runs out";
    EXPECT_EQ(Data::StaticData::Current().userData->lifePlay, 0);
}

}  // namespace
}  // namespace Quenvar::Music
