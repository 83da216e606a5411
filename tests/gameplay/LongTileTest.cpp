#include "PlayFixture.h"

namespace Quenvar::Music {
namespace {

using Holds = PlayFixture;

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

}  // namespace
}  // namespace Quenvar::Music
