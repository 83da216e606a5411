#include "PlayFixture.h"
#include "engine/scene/Scene.h"

namespace Quenvar::Music {
namespace {

using Costs = PlayFixture;

std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.Child(i));
    return count;
}

/// Every object of every live scene.
std::size_t SceneObjects() {
    std::size_t count = 0;
    for (Scene* scene : Scene::All())
        for (SceneObject* root : scene->Roots()) count += CountBelow(*root);
    return count;
}

TEST_F(Costs, ALongLevelMakesOnlyTheRowsNearTheViewAndPlayingItMakesNoObjects) {
    std::vector<float> times;
    for (int i = 0; i < 160; ++i) times.push_back(2 + 0.3f * float(i));
    Enter(LevelOf(times), Tone(52));
    auto madeRows = [] {
        int made = 0;
        for (auto& row : Scene().Tiles()) made += !row.empty();
        return made;
    };
    EXPECT_LT(madeRows(), 10) << "the rows far up the lanes are not made yet";
    Start();
    AutoPlayer player(host);
    auto play = [&](double seconds) {
        for (double t = 0; t < seconds; t += HeadlessHost::FrameSeconds) {
            player.Touch();
            host.Step();
            ASSERT_LT(madeRows(), 12);
        }
    };
    // The first rows fill the pools, and the first star makes its sound's source; from then on taps,
    // bursts and rows to come reuse what is there.
    play(13);
    ASSERT_EQ(Play().CurrentStar(), 1);
    std::size_t warm = SceneObjects();
    int counted = Play().CurrentNodeCount();
    play(16);
    EXPECT_GT(Play().CurrentNodeCount(), counted + 50);
    EXPECT_EQ(Play().CurrentStar(), 2);
    EXPECT_LE(SceneObjects(), warm);
    EXPECT_EQ(GamePlaySys::currentState, GamePlayState::Play);

    // A row the camera went by was played: brought back, it stays played, and cannot end the run.
    ASSERT_TRUE(Scene().Tiles()[0].empty()) << "the first row went back to the pool";
    Tile& first = TrueTile(0);
    EXPECT_TRUE(first.WasAddScore());
    EXPECT_FALSE(first.CheckBottom());
}

}  // namespace
}  // namespace Quenvar::Music
