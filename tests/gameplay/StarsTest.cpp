#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "PlayFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace Quenvar::Music {
namespace {

using Stars = PlayFixture;

/// `count` notes 0.4 s apart from 2 s on, with a song that ends half a second after the last.
std::pair<Level, AudioClip> Notes(int count, float speedCrown = 0.1f) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i) times.push_back(2 + 0.4f * float(i));
    return {LevelOf(times, 0.3f, speedCrown), Tone(times.back() + 0.5)};
}

TEST_F(Stars, ComeAtAFifthAHalfAndAllOfTheNotes) {
    struct Case {
        int notes;
        std::map<int, int> starAtNote;
        float fill;
    };
    // With three notes a fifth is none, so the first star to come is the second.
    // The bar fills by stage: 0.825, 0.55 and 0.33 over the notes (at least three) for each note.
    const Case cases[] = {{10, {{2, 1}, {5, 2}, {10, 3}}, 0.495f},
                          {3, {{1, 2}, {3, 3}}, (0.55f + 2 * 0.33f) / 3}};
    for (const Case& test : cases) {
        auto [level, song] = Notes(test.notes);
        Enter(level, song);
        EndlessOff();
        Start();
        AutoPlayer player(host);
        std::map<int, int> seen;
        int star = 0;
        while (GamePlaySys::currentState == GamePlayState::Play) {
            player.Touch();
            host.Step();
            if (Play().CurrentStar() != star) seen[Play().CurrentNodeIndex()] = star = Play().CurrentStar();
        }
        EXPECT_EQ(seen, test.starAtNote) << test.notes << " notes";
        // Without endless play the run ends two seconds after the song, every note played.
        EXPECT_EQ(GamePlaySys::currentState, GamePlayState::GameOver);
        EXPECT_NEAR(Play().SongTime(), song.Length() + GamePlaySys::PassTail, 0.05);
        EXPECT_EQ(Play().CurrentNodeCount(), test.notes);
        EXPECT_NEAR(Play().FillLength(), test.fill, 1e-4f);
    }
}

TEST_F(Stars, EndlessPassesSpeedUpAndEachFullOneEarnsACrownUpToThree) {
    Preferences::Current().SetInt(Constant::RC_ENDLESS_MODE, 1);
    auto [level, song] = Notes(3, 0.5f);
    Enter(level, song);
    Start();
    AutoPlayer player(host);
    struct Pass {
        float speed;
        float pitch;
        int starBefore;
    };
    std::vector<Pass> passes;
    GamePlayState was = GamePlayState::Prepare;
    while (passes.size() < 5) {
        player.Touch();
        host.Stall(1.0 / 30);
        GamePlayState now = GamePlaySys::currentState;
        if (now == GamePlayState::Play && was != GamePlayState::Play) {
            passes.push_back({Play().CurrentVec(), Scene().Audio()->Pitch(), Play().CurrentStar()});
            EXPECT_NEAR(Play().CameraSongTime(), 0, 0.05);
            // Every row is back untouched, and the jump back judged none of them.
            for (auto& row : Scene().Tiles())
                for (auto& tile : row) {
                    EXPECT_FALSE(tile->WasAddScore());
                    EXPECT_EQ(tile->TriggerState(), TileTriggerState::None);
                }
        }
        ASSERT_NE(now, GamePlayState::GameOver) << "endless play goes on";
        // The camera keeps to the song as it is heard, at every speed.
        if (now == GamePlayState::Play && Scene().Audio()->IsPlaying()) {
            EXPECT_LT(std::abs(Play().CameraSongTime() - Scene().Audio()->Time()), 0.010)
                << "pass " << passes.size();
        }
        was = now;
    }
    const Pass expected[] = {{1, 1, 0}, {1.5f, 1.5f, 3}, {2, 2, 4}, {2.5f, 2.5f, 5}, {3, 3, 6}};
    for (std::size_t k = 0; k < passes.size(); ++k) {
        EXPECT_FLOAT_EQ(passes[k].speed, expected[k].speed) << "pass " << k;
        EXPECT_FLOAT_EQ(passes[k].pitch, expected[k].pitch) << "pass " << k;
        EXPECT_EQ(passes[k].starBefore, expected[k].starBefore) << "pass " << k;
    }
    // The fifth pass, played in full, earns nothing more.
    while (Play().CurrentNodeIndex() < 3) {
        player.Touch();
        host.Stall(1.0 / 30);
    }
    EXPECT_EQ(Play().CurrentStar(), 6);
}

TEST_F(Stars, EachStarsBackgroundIsLoadedAsItFadesInAndLetGoOnceShown) {
    auto [level, song] = Notes(10);
    Enter(level, song);
    EndlessOff();
    Start();
    auto camera = SceneObject::FindAnywhere("BGCamera");
    ASSERT_TRUE(camera);
    auto shown = camera->Find("Background")->Get<SpriteRenderer>();
    std::vector<Ref<SpriteRenderer>> fading;
    for (int star = 1; star <= 6; ++star)
        fading.push_back(
            camera->Find(fmt::format("bg_effect_{}", star))->GetInChildren<SpriteRenderer>(true));
    auto holding = [&] {
        int count = 0;
        for (auto& renderer : fading) count += renderer && renderer->GetSprite();
        return count;
    };
    ASSERT_TRUE(std::all_of(fading.begin(), fading.end(), [](auto& renderer) { return bool(renderer); }));
    EXPECT_EQ(holding(), 0) << "no background waits in memory for a star not yet earned";

    AutoPlayer player(host);
    int mostHeld = 0, heldLast = 0;
    std::string shownLast;
    while (GamePlaySys::currentState == GamePlayState::Play) {
        player.Touch();
        host.Step();
        // The run's scene goes with its end.
        if (GamePlaySys::currentState != GamePlayState::Play) break;
        heldLast = holding();
        mostHeld = std::max(mostHeld, heldLast);
        shownLast = shown->GetSprite().texture.Name();
    }
    EXPECT_EQ(mostHeld, 1) << "the picture fading in, while it fades";
    EXPECT_EQ(heldLast, 0);
    // Three stars: the third star's picture is the one shown.
    EXPECT_EQ(Play().CurrentStar(), 3);
    EXPECT_NE(shownLast.find("bg_21"), std::string::npos) << shownLast;
}

}  // namespace
}  // namespace Quenvar::Music
