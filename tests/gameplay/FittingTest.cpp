#include "PlayFixture.h"
#include "gameplay/BackgroundScript.h"
#include "gameplay/ClampCamera.h"
#include "gameplay/ClampComboCheck.h"
#include "gameplay/IGamePlayDisplay.h"

namespace Quenvar::Music {
namespace {

TEST(PlayFitting, CamerasSpanFourLanesAndTheBackgroundCoversTallScreens) {
    struct Case {
        int width, height;
        float cameraSize, backgroundScale;
    };
    const Case cases[] = {
        {1080, 1920, 6.4f, 1.0044f},  // 9:16 is just over the background's shape
        {1080, 2340, 7.8f, 1.2241f},  // taller: the background grows to cover it
        {1536, 2048, 4.8f, 1.0f},     // wider: the lanes fill the width, the height is cut
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ClampCamera::CameraSize(test.width, test.height), test.cameraSize, 1e-3) << test.width;
        EXPECT_NEAR(BackgroundScript::ScaleFor(test.width, test.height), test.backgroundScale, 1e-3)
            << test.width;
    }
    EXPECT_NEAR(ClampComboCheck::StartLineHeight(1080, 1920, 6.4f), 2.3f - 6.4f, 1e-4);
}

/// Counts the refits of the display.
struct CountingDisplay : IGamePlayDisplay {
    int* refits;
    explicit CountingDisplay(int* refits) : refits(refits) {}
    void ShowStartPanel(bool) override {}
    void ShowCountdown(bool) override {}
    void ShowCountdownNumber(int) override {}
    void SetSongInfo(std::string_view, std::string_view, int, int) override {}
    void UpdateScore(int) override {}
    void UpdateCombo(TileTriggerState, int) override {}
    void AddStar(int) override {}
    void SetStatusBar(float) override {}
    void ShowEndlessEff() override {}
    void ResetRootCanvas() override { ++*refits; }
};

using Refit = PlayFixture;

TEST_F(Refit, AScreenOfANewSizeRefitsTheCamerasAndTheDisplayOnTheNextFrame) {
    int refits = 0;
    GamePlayHooks::Current().makeDisplay = [&](GamePlaySysUI&, GameType) {
        return std::make_unique<CountingDisplay>(&refits);
    };
    // The size the scene last fitted itself to was square.
    Preferences::Current().SetInt(Constant::SCREEN_WIDTH, 640);
    Preferences::Current().SetInt(Constant::SCREEN_HEIGHT, 640);
    Enter(LevelOf({2, 3}), Tone(4));
    host.Step();
    for (const char* name : {"BGCamera", "InGameCamera"})
        EXPECT_NEAR(SceneObject::FindAnywhere(name)->Get<Camera>()->OrthographicSize(), 6.4f, 1e-4) << name;
    EXPECT_EQ(refits, 1);
    EXPECT_EQ(Preferences::Current().GetInt(Constant::SCREEN_HEIGHT), 640);
    EXPECT_EQ(Preferences::Current().GetInt(Constant::SCREEN_WIDTH), 360);
    host.Step(3);
    EXPECT_EQ(refits, 1) << "once the size is known it stays";
}

}  // namespace
}  // namespace Quenvar::Music
