#include "RunGame.h"

namespace Quenvar::Music {
namespace {

using Autoplay = RunGame;

TEST_F(Autoplay, PlaysTheHomeSongThroughItsFirstPassToStarsAndOnToACrown) {
    Boot();
    StartHomeSong();
    const int notes = int(Play().Para()->level->noteData.size());
    EXPECT_FALSE(Shows("StatusBar/Star1/Icon"));

    // On its beat every tap is Perfect: the combo is every note so far.
    for (int step = 0; step < 200 && State()["playState"] != "WaitForNextTurn"; ++step) {
        nlohmann::json played = Run("autoplay 0.5");
        ASSERT_FALSE(played["ended"]) << "the run ended at note " << State()["notes"];
    }
    nlohmann::json state = State();
    EXPECT_EQ(state["screen"], "GAMEPLAY_SYS");
    EXPECT_EQ(state["notes"], notes);
    EXPECT_EQ(state["combo"], notes);
    EXPECT_EQ(state["stars"], 3);
    EXPECT_GT(state["score"].get<int>(), notes);
    EXPECT_EQ(Text("ScoreText"), Score(state["score"]));
    Run("wait 0.5");
    // The three stars have flown into their slots, and the song goes on past them.
    for (const char* slot : {"StatusBar/Star1/Icon", "StatusBar/Star2/Icon", "StatusBar/Star3/Icon"})
        EXPECT_TRUE(Shows(slot)) << slot;
    EXPECT_FALSE(Shows("StatusBar/Star4/Icon"));
    EXPECT_TRUE(Shows("EndlessAnim"));

    // The next pass is faster, and the camera climbs with the song from its start again.
    for (int step = 0; step < 40 && State()["playState"] != "Play"; ++step) Run("wait 0.25");
    EXPECT_LT(State()["cameraTime"].get<double>(), 1.0);
    EXPECT_FLOAT_EQ(Play().CurrentVec(), 1 + Play().Para()->level->songData.speedCrown);
    for (int step = 0; step < 200 && State()["stars"] == 3; ++step)
        ASSERT_FALSE(Run("autoplay 0.5")["ended"]);
    state = State();
    EXPECT_EQ(state["stars"], 4);
    EXPECT_EQ(state["notes"], 2 * notes);
    Run("autoplay 2");
    EXPECT_TRUE(Shows("StatusBar/Star4/Icon"));
    EXPECT_FALSE(Shows("StatusBar/Star5/Icon"));
}

TEST_F(Autoplay, TapsLateByTheDelayGivenAndStopsWhenTheRunEnds) {
    Boot();
    EXPECT_FALSE(driver->Run("autoplay 1")["ok"]) << "there is no run to play on the menu";
    StartHomeSong();
    // A tenth of a second and more after the beat is past the judging line: Great, never Perfect.
    Run("autoplay 20 150");
    nlohmann::json state = State();
    EXPECT_GT(state["notes"].get<int>(), 3);
    EXPECT_EQ(state["combo"], 0);
    EXPECT_EQ(state["playState"], "Play");
    // Taps five seconds late come after the tile has gone by: the run ends, and autoplay stops there.
    nlohmann::json played = Run("autoplay 60 5000");
    EXPECT_TRUE(played["ended"]);
    EXPECT_LT(played["played"].get<double>(), 60);
    EXPECT_EQ(State()["screen"], "GAMEPLAYRESULT_SYS");
}

}  // namespace
}  // namespace Quenvar::Music
