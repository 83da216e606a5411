#include "RunGame.h"
#include "data/StaticData.h"

namespace Quenvar::Music {
namespace {

using EndToEnd = RunGame;

/// A new player, by touches alone: the Home song to three stars and on to three crowns, a miss, the
/// result, a restart, the next song, and home.
TEST_F(EndToEnd, ANewPlayerPlaysTheHomeSongToThreeCrownsAndGoesOnFromTheResult) {
    Boot();
    const int lives = Data::StaticData::Current().userData->life;
    const int homeSong = Menu().MainSong()->id;

    // The Home song, every tile on its beat, through its first pass and three faster ones.
    StartHomeSong();
    EXPECT_EQ(Data::StaticData::Current().userData->life, lives - 1);
    for (int step = 0; step < 1000 && State()["stars"] != 6; ++step)
        ASSERT_FALSE(Run("autoplay 0.5")["ended"]) << "the run ended with " << State()["stars"] << " stars";
    nlohmann::json crowned = State();
    EXPECT_EQ(crowned["combo"], crowned["notes"]) << "every tap on its beat is Perfect";
    Run("autoplay 1");
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(Shows(fmt::format("StatusBar/Star{}/Icon", slot))) << "slot " << slot;

    // Then the player stops: the next tile goes by, and the result shows the three crowns.
    PlayThenMiss(0);
    nlohmann::json ended = State();
    EXPECT_EQ(ended["stars"], 6);
    EXPECT_EQ(Text("GamePlayResult/ScoreText"), Score(ended["score"]));
    EXPECT_FALSE(Shows("StarGrid/Star0"));
    for (int slot = 3; slot < 6; ++slot) EXPECT_TRUE(Shows(fmt::format("StarGrid/Star{}/Pass", slot)));

    // Restart: the same song again, for another life.
    Run("tap RestartButton");
    Run("until StartBtn");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    EXPECT_EQ(Play().Para()->songID, homeSong);
    EXPECT_EQ(Data::StaticData::Current().userData->life, lives - 2);
    Run("wait 0.5");
    Run("tap StartBtn");
    for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
        Run("wait 0.016");
    // A star, then a miss.
    for (int step = 0; step < 200 && State()["stars"] == 0; ++step)
        ASSERT_FALSE(Run("autoplay 0.5")["ended"]);
    PlayThenMiss(0);

    // The next song: another one, from its own start panel.
    ASSERT_TRUE(Shows("AddFavoriteButton"));
    Run("tap AddFavoriteButton");
    Run("until StartBtn");
    EXPECT_EQ(Screen(), ESubSys::GAMEPLAY_SYS);
    EXPECT_NE(Play().Para()->songID, homeSong);
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("wait 3.2");
    PlayThenMiss(2);

    // Home: the menu at its Home tab, with its song to play.
    Run("tap HomeButton");
    Run("until PlaySongButton");
    EXPECT_EQ(Screen(), ESubSys::MAINMENU_SYS);
}

}  // namespace
}  // namespace Quenvar::Music
