/*
 * Checks how a run is entered, charged, interrupted and resumed, and how its gift boxes are
 * settled. Each test builds a run from a level and a tone, or sends the request itself, then steps
 * the host frame by frame and reads the outcome from the play system, the scene and the shared
 * user data. Hooks stand in for the menu and the reward, so a test can count those calls. Hooks,
 * config table and random seed are set before the run is entered.
 */
#include "PlayFixture.h"
#include "data/tables/LocalDataManager.h"
#include "engine/Random.h"
#include "gameplay/GiftTile.h"

namespace Quenvar::Music {
namespace {

using Runs = PlayFixture;

int Lives() {
    return Data::StaticData::Current().userData->life;
}

TEST_F(Runs, LivesAreChargedOnceTheRunIsBuiltAndNotGivenBack) {
    struct Case {
        GameType type;
        int charge;
    };
    // Both cases draw on the same user data, so the count is read afresh for each: 5 lives go to
    // 4, then to 2.
    for (Case test : {Case{GameType::Official, 1}, Case{GameType::Local, 2}}) {
        int before = Lives();
        Enter(LevelOf({2, 3}), Tone(4), test.type);
        EXPECT_EQ(Lives(), before - test.charge) << "charged before the start button";
        EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Init);
        // Leaving without playing refunds nothing.
        Play().ExitSys();
        EXPECT_EQ(Lives(), before - test.charge);
    }
}

TEST_F(Runs, ARequestThatCannotBePlayedBuildsNothingAndChargesNothing) {
    int backToMenu = 0;
    GamePlayHooks::Current().backToMenu = [&] { ++backToMenu; };
    auto send = [](std::shared_ptr<ChangeSysPara> request) {
        request->forceChange = true;
        GameEvent event(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
    };
    auto song = [](AudioClip clip, std::optional<Level> level) {
        return std::make_shared<GamePlaySysPara>(true, 1, 1, std::move(clip), "", std::move(level), 0, "", 0,
                                                 GameMode::Original, GameType::Official, true, 0);
    };
    // In turn: no level, an empty clip, and a level without notes. Each must ask for the menu
    // once.
    send(song(Tone(3), std::nullopt));
    send(song({}, LevelOf({2})));
    send(song(Tone(3), LevelOf({})));
    EXPECT_EQ(backToMenu, 3) << "the menu is asked for";
    send(std::make_shared<ChangeSysPara>(true, ESubSys::GAMEPLAY_SYS));
    EXPECT_EQ(backToMenu, 3) << "a request that is not a song is no error, and enters nothing";
    // Some frames pass first, so that a build put off to a later frame would show here too.
    host.Run(0.2);
    EXPECT_FALSE(Play().Built());
    EXPECT_EQ(Lives(), 5);
}

TEST_F(Runs, AGiftTappedGivesItsRewardAndOneLetPassIsCountedMissed) {
    // With a single row in the table, whichever box is opened can only give 10 gold.
    Data::LocalDataManager::GetInstance().OnTextFileLoaded(
        "playgiftconfig", "id;rate;rewardType;rewardCount\n1;99;RewardType_Gold;10\n");
    std::vector<Data::RewardData> given;
    GamePlayHooks::Current().addPlayerReward = [&](const Data::RewardData& reward) {
        given.push_back(reward);
    };
    std::vector<float> times;
    for (int i = 0; i < 8; ++i) times.push_back(2 + 0.3f * float(i));
    Random::Seed(3);
    Enter(LevelOf(times), Tone(6));
    // One box to tap and at least one to let pass; with fewer, the missed count below would prove
    // nothing.
    ASSERT_GE(Scene().GiftBoxes().size(), 2u);
    Start();
    AutoPlayer player(host);
    GiftTile& first = *Scene().GiftBoxes()[0];
    // The first box is tapped once it is on screen; the others go by.
    while (first.Object().WorldPosition().y > Camera::Main()->WorldView().Center().y) {
        player.Touch();
        host.Step();
    }
    Vec3 at = first.Object().WorldPosition();
    Vec2 pixel = PixelOf({at.x, at.y});
    host.Down(9, pixel.x, pixel.y);
    host.Step();
    host.Up(9);
    // The last note is at 4.1 s and the song lasts 6 s: stopping at 5.5 leaves time for the boxes
    // to go by while the run's scene still stands to be read.
    while (GamePlaySys::currentState == GamePlayState::Play && Play().SongTime() < 5.5) {
        player.Touch();
        host.Step();
    }
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0], Data::RewardData(Data::RewardType::RewardType_Gold, 10));
    EXPECT_EQ(Play().CurrentBoxGet(), 1);
    EXPECT_EQ(Play().CurrentBoxMiss(), int(Scene().GiftBoxes().size()) - 1);
    for (auto& box : Scene().GiftBoxes())
        EXPECT_FALSE(box->Object().ActiveSelf()) << "opened or missed, each box is hidden";
}

TEST_F(Runs, BackFromTheBackgroundWaitsForATileLowOnTheScreen) {
    Enter(LevelOf({2, 2.3f, 2.6f, 2.9f}), Tone(5));
    Play().SysUI()->OnStart();
    host.Run(1.2);
    auto shows = [](const char* name) {
        auto object = SceneObject::FindAnywhere(name);
        return object && object->ActiveInHierarchy();
    };
    EXPECT_FALSE(shows("PanelStart")) << "the start panel fades off the lanes";
    // The countdown starts over from 3 after an interruption.
    host.SendPause();
    host.Step();
    host.SendResume();
    // 1.2 s of countdown had passed before the pause. Carried on, it would be over by now (1.2 +
    // 2.5 = 3.7 s); started over, it ends between 2.5 and 3.1 s.
    host.Run(2.5);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Prepare);
    host.Run(0.6);
    ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play);

    // The first tile a little above the line: the run waits for it, blinking.
    RunToSong(1.8);
    double song = Play().SongTime();
    host.SendPause();
    host.Step();
    host.SendResume();
    // Left running, the song would reach 2.3 s and pass the note at 2 s.
    host.Run(0.5);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Interrupt);
    EXPECT_EQ(TrueTile(0).TriggerState(), TileTriggerState::Pause);
    EXPECT_NEAR(Play().SongTime(), song, 1e-6) << "nothing moves meanwhile";
    EXPECT_TRUE(shows("PanelPause")) << "the player is told what to tap";
    // The note lies over the lanes and takes no touch: the tap reaches the tile.
    Tap(TrueTile(0));
    // One touch does both: it resumes the run and scores the tile.
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    EXPECT_TRUE(TrueTile(0).WasAddScore());
    EXPECT_FALSE(shows("PanelPause"));
}

}  // namespace
}  // namespace Quenvar::Music
