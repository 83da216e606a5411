#include "PlayFixture.h"
#include "engine/Random.h"

namespace Quenvar::Music {
namespace {

using Holds = PlayFixture;

/// Lays the lanes of the burst test so that its third row comes down the first row's lane.
constexpr std::uint64_t LaneSeed = 1;

/// Long notes of 1.2 s (four shortest gaps: a score of 4) two seconds apart.
Level LongNotes() {
    Level level = LevelOf({2, 4, 6, 8});
    for (Node& note : level.noteData) {
        note.type = NodeType::LongTile;
        note.size = 1.2f;
        note.score = 4;
    }
    return level;
}

TEST_F(Holds, WhatAHoldPays) {
    struct Case {
        const char* what;
        double pressAt;  // from the beat
        double holdFor;  // seconds, or until the tile has paid when negative
        bool stopRun;    // the run ends while it is held
        int points;
    };
    // Held to the end: a point at each quarter of the tile past the first two, then its score.
    const Case cases[] = {
        {"held to the end", 0, -1, false, 2 + 4},
        {"let go at once", 0, 0.2, false, 1 + 1},
        {"pressed before the line", -0.2, 0.2, false, 0},
        {"held as the run ends", 0, 0.3, true, 1},
    };
    Enter(LongNotes(), Tone(10));
    Start();
    for (int row = 0; row < 4; ++row) {
        const Case& test = cases[row];
        auto& tile = static_cast<LongTile&>(TrueTile(row));
        float beat = Play().Para()->level->noteData[std::size_t(row)].posY;
        int score = Play().CurrentScore();
        RunToSong(beat + test.pressAt - HeadlessHost::FrameSeconds / 2);
        Press(tile, 0, 0.6f);
        host.Step();
        EXPECT_EQ(tile.IsHold(), test.pressAt >= 0) << test.what;
        EXPECT_EQ(Play().CurrentNodeCount(), row + 1) << test.what;
        float climbAtPress = Scene().CameraClimb();
        float barAtPress = tile.BarHeight();
        if (test.holdFor < 0) {
            for (int i = 0; i < 200 && !tile.WasAddScore(); ++i) {
                host.Step();
                // The bar's top stays under the finger as the camera climbs.
                if (tile.IsHold()) {
                    EXPECT_NEAR(tile.BarHeight() - barAtPress, Scene().CameraClimb() - climbAtPress, 1e-3);
                }
            }
        } else {
            host.Run(test.holdFor);
        }
        if (test.stopRun) Play().StopOrBackMenu();
        host.Up(0);
        host.Step();
        EXPECT_EQ(Play().CurrentScore() - score, test.points) << test.what;
        EXPECT_TRUE(tile.WasAddScore()) << test.what;
        EXPECT_FALSE(tile.IsHold()) << test.what;
        EXPECT_FALSE(tile.CheckBottom()) << test.what;
        if (test.pressAt < 0) {
            EXPECT_EQ(tile.BarHeight(), 0) << "no bar for an early press";
        }
    }
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
}

TEST_F(Holds, AFinishedTileRidingOutItsBurstLeavesTheLaneToTheNextTile) {
    // A long note, then two short ones: the second comes down the long tile's lane while its burst shows.
    Level level = LevelOf({2.0f, 2.65f, 3.1f});
    level.noteData[0].type = NodeType::LongTile;
    level.noteData[0].size = 0.6f;
    level.noteData[0].score = 2;
    // Short tiles from an earlier run are older than the long tiles made for this one, and where two
    // touch areas overlap the newer one is picked: the burst's tile would take the touch.
    Enter(LevelOf({2.0f, 2.65f, 3.1f}), Tone(6));
    Random::Seed(LaneSeed);
    Enter(level, Tone(6));
    ASSERT_EQ(TrueTile(2).TrackIndex(), TrueTile(0).TrackIndex())
        << "pick a seed that lays row 2 under row 0";
    Start();
    auto& held = static_cast<LongTile&>(TrueTile(0));
    RunToSong(2.0);
    Press(held, 0, 0.6f);
    for (int i = 0; i < 120 && !held.WasAddScore(); ++i) host.Step();
    ASSERT_TRUE(held.WasAddScore());
    host.Up(0);
    RunToSong(2.65);
    Tap(TrueTile(1));
    ASSERT_EQ(Play().CurrentNodeCount(), 2);
    // On its beat, row 2 passes under the top of row 0, which is still on screen for its burst.
    RunToSong(3.1 - HeadlessHost::FrameSeconds / 2);
    ASSERT_LT(Play().SongTime(), 2.0 + 0.6 + LongTile::BurstSeconds)
        << "the burst is over: nothing is tested";
    int perfect = Play().PerfectCount();
    float touch = TrueTile(2).Object().WorldPosition().y + 0.4f;
    ASSERT_LT(touch, held.Object().WorldPosition().y + held.TileHeight()) << "the touch is not over row 0";
    Press(TrueTile(2), 0, 0.4f);
    host.Step();
    host.Up(0);
    EXPECT_TRUE(TrueTile(2).WasAddScore());
    EXPECT_EQ(Play().PerfectCount(), perfect + 1);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
}

}  // namespace
}  // namespace Quenvar::Music
