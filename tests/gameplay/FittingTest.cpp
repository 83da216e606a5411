#include "PlayFixture.h"
#include "gameplay/BackgroundScript.h"
#include "gameplay/ClampCamera.h"
#include "gameplay/ClampComboCheck.h"
#include "gameplay/GamePlaySysUI.h"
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

TEST(PlayFitting, AVideoViewIsSizedByTheScreensShape) {
    struct Case {
        int width, height;
        GamePlaySysUI::VideoView view;
    };
    const Case cases[] = {
        {1080, 1920, {648, 320, 216}},  // 16:9: three fifths wide, a sixth of the height high
        {1080, 2340, {666, 360, 216}},  // over 2:1: 360 high, widened to 1.85 times that
        {1000, 1920, {640, 255, 180}},  // about 1.92: 255 high, 64 hundredths of the width
        {1440, 2765, {950, 360, 245}},  // about 1.92 and over 2000 high: 360, and 66 hundredths
        {300, 540, {180, 175, 60}},     // narrow: never under 175 high
    };
    for (const Case& test : cases) {
        auto view = GamePlaySysUI::youtubeViewWidthHeightHorizontal(test.width, test.height);
        EXPECT_EQ(view.width, test.view.width) << test.width << "x" << test.height;
        EXPECT_EQ(view.height, test.view.height) << test.width << "x" << test.height;
        EXPECT_EQ(view.horizontal, test.view.horizontal) << test.width << "x" << test.height;
    }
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
