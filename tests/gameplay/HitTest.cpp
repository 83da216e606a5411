#include "PlayFixture.h"

namespace Quenvar::Music {
namespace {

class Hits : public PlayFixture {
protected:
    /// Counts the runs handed over to the result.
    int handedOver = 0;

    Hits() {
        GamePlayHooks::Current().showResult = [this](GamePlaySys&) { ++handedOver; };
    }

    /// Notes a second apart, so that each is judged on its own.
    void Begin(float gap = 0.3f) {
        Enter(LevelOf({2, 3, 4, 5, 6}, gap), Tone(8));
        Start();
    }

    /// A touch on row `row`'s true tile judged in the frame nearest `songSeconds`, with frames of
    /// `frame` seconds: the frame after the one this runs to delivers it. Returns the tile.
    Tile& TapAt(int row, double songSeconds, double frame = HeadlessHost::FrameSeconds) {
        RunToSong(songSeconds - 1.5 * frame, frame);
        Tile& tile = TrueTile(row);
        Press(tile);
        host.Stall(frame);
        host.Up(0);
        host.Stall(frame);
        return tile;
    }
};

TEST_F(Hits, ATapOnTheBeatIsPerfectAtEveryFrameRate) {
    Begin(0.2f);  // the fastest built-in songs: a fifth of a second between notes
    int row = 0;
    for (double fps : {30.0, 60.0, 144.0}) {
        float beat = Play().Para()->level->noteData[std::size_t(row)].posY;
        // The beat is when the tile's lower edge meets the judging line.
        RunToSong(beat - 0.5 / fps, 1 / fps);
        float line = Scene().ComboCheck()->Object().WorldPosition().y;
        float early = float(beat - Play().SongTime()) * Scene().UnitsPerSecond();
        EXPECT_NEAR(TrueTile(row).Object().WorldPosition().y - line, early, 1e-3);
        TapAt(row, beat, 1 / fps);
        EXPECT_EQ(Play().PerfectCount(), row + 1) << fps << " frames a second";
        EXPECT_EQ(Play().CurrentScore(), row + 1) << fps << " frames a second";
        ++row;
    }
}

TEST_F(Hits, ATapOnTheBeatIsPerfectInEveryFasterPass) {
    // Endless passes a whole speed faster each, up to four times: the fastest the song is played at.
    Preferences::Current().SetInt(Constant::RC_ENDLESS_MODE, 1);
    Enter(LevelOf({2, 2.2f, 2.4f}, 0.2f, 1.0f), Tone(3));
    Start();
    const double rates[] = {30, 60, 144};
    for (int pass = 0; pass < 4; ++pass) {
        float speed = Play().CurrentVec();
        EXPECT_FLOAT_EQ(speed, float(pass + 1));
        for (int row = 0; row < 3; ++row) {
            double frame = 1 / rates[(pass + row) % 3];
            float beat = Play().Para()->level->noteData[std::size_t(row)].posY;
            // The touch is judged in the frame that delivers it: the one nearest the beat, half a frame
            // of song either side of it.
            RunToSong(beat - 1.5 * speed * frame, frame);
            int perfect = Play().PerfectCount();
            Press(TrueTile(row));
            host.Stall(frame);
            host.Up(0);
            EXPECT_EQ(Play().PerfectCount(), perfect + 1)
                << "row " << row << " at speed " << speed << ", " << 1 / frame << " frames a second";
        }
        if (pass == 3) break;
        for (int i = 0; i < 600 && Play().CurrentVec() == speed; ++i) host.Step();
        for (int i = 0; i < 600 && GamePlaySys::currentState != GamePlayState::Play; ++i) host.Step();
    }
    EXPECT_EQ(Play().CurrentStar(), 6);
}

TEST_F(Hits, PerfectReachesEightyMillisecondsEitherSideOfTheBeat) {
    struct Case {
        double offset;
        TileTriggerState judged;
        int points;
    };
    const Case cases[] = {
        {-0.08, TileTriggerState::Perfect, 1}, {0.08, TileTriggerState::Perfect, 1},
        {0.0, TileTriggerState::Perfect, 1},   {-0.15, TileTriggerState::None, 0},
        {0.15, TileTriggerState::Greate, 1},
    };
    Begin(0.2f);
    int row = 0;
    for (const Case& test : cases) {
        float beat = Play().Para()->level->noteData[std::size_t(row)].posY;
        int score = Play().CurrentScore();
        TapAt(row, beat + test.offset);
        EXPECT_EQ(TrueTile(row).TriggerState(), test.judged) << test.offset;
        EXPECT_EQ(Play().CurrentScore() - score, test.points) << test.offset;
        EXPECT_EQ(Play().PerfectCount() > 0, test.judged == TileTriggerState::Perfect) << test.offset;
        EXPECT_EQ(Play().CurrentNodeCount(), row + 1) << "every first touch counts the note";
        ++row;
    }
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
}

TEST_F(Hits, AStallReportsEveryZoneItCrosses) {
    Enter(LevelOf({2.0f, 2.15f, 2.32f, 2.5f, 2.8f, 3.0f}, 0.2f), Tone(6));
    Start();
    RunToSong(1.8);
    host.Stall(0.5);
    // The first row went past the line and the bottom of the view in one frame: the run ended on it,
    // and every row that the judging line crossed was judged on the way.
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Wrong);
    double heard = Play().SongTime();
    const auto& notes = Play().Para()->level->noteData;
    for (int row = 0; row < int(notes.size()); ++row) {
        double late = heard - notes[std::size_t(row)].posY;
        TileTriggerState expected = late > GamePlaySysSceneMgr::PerfectWindow    ? TileTriggerState::Greate
                                    : late > -GamePlaySysSceneMgr::PerfectWindow ? TileTriggerState::Perfect
                                                                                 : TileTriggerState::None;
        EXPECT_EQ(TrueTile(row).TriggerState(), expected) << "row " << row << ", " << late << " s late";
    }
    // The camera came back to show the tile that ended the run at the foot of the view.
    float bottom = Camera::Main()->WorldView().y;
    EXPECT_NEAR(TrueTile(0).Object().WorldPosition().y, bottom, 0.05);
    host.Run(1);
    EXPECT_EQ(handedOver, 1) << "two rows past the bottom end the run once";
}

TEST_F(Hits, AMissBlinksItsTileAndEndsTheRunOnce) {
    Begin();
    RunToSong(2.5);
    ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Wrong);
    Tile& missed = TrueTile(0);
    double camera = Play().CameraSongTime();
    std::vector<bool> overlay{false};
    for (int i = 0; i < 40 && GamePlaySys::currentState == GamePlayState::Pause_Wrong; ++i) {
        host.Step();
        overlay.push_back(missed.WrongShowing());
    }
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
    EXPECT_NEAR(Play().CameraSongTime(), camera, 1e-6) << "the camera stands while the tile blinks";
    int blinks = 0;
    for (std::size_t i = 1; i < overlay.size(); ++i) blinks += overlay[i] && !overlay[i - 1];
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(Play().FailCount(), 1);
    EXPECT_EQ(Data::StaticData::Current().userData->totalPlayFinish, 1);
    host.Run(1);
    EXPECT_EQ(handedOver, 1);
}

TEST_F(Hits, ComingBackDuringTheBlinkEndsTheRunOnlyThen) {
    Begin();
    RunToSong(2.5);
    ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Pause_Wrong);
    host.SendPause();
    host.Step();
    host.SendResume();
    host.Step();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
    host.Run(1);
    EXPECT_EQ(handedOver, 1) << "the blink was stopped";
    EXPECT_EQ(Play().FailCount(), 1);
}

TEST_F(Hits, AWrongTapBlinksOnceAtATimeAndCostsNothing) {
    Begin();
    RunToSong(1.7);
    const auto& row = Scene().Tiles()[0];
    std::vector<Tile*> blanks;
    for (auto& tile : row)
        if (!tile->TrueTile()) blanks.push_back(tile.Get());
    Tap(*blanks[0]);
    EXPECT_TRUE(QGameCore::GetInstance().HasTapError);
    EXPECT_TRUE(blanks[0]->WrongTapBlinking());
    Tap(*blanks[1], 1);
    EXPECT_FALSE(blanks[1]->WrongTapBlinking()) << "a second wrong tap shows nothing while one blinks";
    host.Run(0.4);
    EXPECT_FALSE(QGameCore::GetInstance().HasTapError);
    EXPECT_FALSE(blanks[0]->WrongShowing());
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    EXPECT_EQ(Play().CurrentScore(), 0);

    // The game's flag is cleared even when the blinking tile goes away.
    Tap(*blanks[2]);
    ASSERT_TRUE(QGameCore::GetInstance().HasTapError);
    blanks[2]->Object().Destroy();
    host.Run(0.4);
    EXPECT_FALSE(QGameCore::GetInstance().HasTapError);
}

}  // namespace
}  // namespace Quenvar::Music
