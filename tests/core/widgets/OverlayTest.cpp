/*
 * Checks the frame-rate overlay and the splash screen by stepping the engine with chosen frame
 * lengths and reading back what their labels and images show. Time moves only through Frame,
 * RunFrame and RunFor, so the expected texts are exact. Both widgets are also checked for
 * leftovers: a reference to a destroyed object turns false, and the live timer count returns to
 * its start.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/services/TimerHelper.h"
#include "core/widgets/ShowFPS.h"
#include "core/widgets/SplashScreen.h"
#include "engine/Engine.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

using Overlay = WidgetTest;

TEST_F(Overlay, TheRateIsTheFramesOfEachHalfSecondInItsColour) {
    struct Case {
        int frames;
        double seconds;
        std::string text;
        Color colour;
    };
    constexpr Color Green{0, 1, 0, 1}, Yellow{1, 0.92f, 0.016f, 1}, Red{1, 0, 0, 1};
    const Case cases[] = {
        {30, 0.52, "FPS:57.69", Green},
        {40, 1.0, "FPS:40.00", Yellow},
        {20, 1.0, "FPS:20.00", Red},
    };
    // RateColour is asked directly here because a measured rate would rarely land exactly on a
    // bound.
    EXPECT_EQ(ShowFPS::RateColour(50), Yellow) << "50 is not above 50";
    EXPECT_EQ(ShowFPS::RateColour(25), Red) << "25 is not above 25";
    for (const Case& test : cases) {
        auto object = SceneObject::Create("Debug");
        auto overlay = object->Add<ShowFPS>();
        Frame();
        // All but the last frame inside the half second, the last one closing the measured time.
        constexpr double Inside = 0.49;
        // For the 30-frame case, 29 frames share 0.49 s and the last takes 0.03 s, so the rate is
        // 30 / 0.52 = 57.69.
        for (int i = 1; i < test.frames; ++i) Engine::RunFrame(Inside / (test.frames - 1));
        EXPECT_EQ(overlay->FpsLabel()->Text(), "FPS:0.00") << "no measure before the half second";
        Engine::RunFrame(test.seconds - Inside);
        EXPECT_EQ(overlay->FpsLabel()->Text(), test.text);
        EXPECT_EQ(overlay->FpsLabel()->GetColor(), test.colour) << test.text;
        EXPECT_EQ(overlay->VersionLabel()->Text(), "Version:" + Data::DataHooks::Current().appVersion);
        EXPECT_NE(overlay->MemoryLabel()->Text().find("MB"), std::string::npos);
        object->Destroy();
        Frame();
        EXPECT_FALSE(overlay) << "nothing of it is left";
    }
}

TEST_F(Overlay, MemoryIsInMegabytesWithTwoDecimals) {
    EXPECT_EQ(ShowFPS::GetMemoryMB(0), "0.00MB");
    // A megabyte is 1048576 bytes here: 3 << 19 is 1572864, or one and a half of them.
    EXPECT_EQ(ShowFPS::GetMemoryMB(3 << 19), "1.50MB");
    EXPECT_EQ(ShowFPS::GetMemoryMB(1073741824L * 3), "3072.00MB");
}

TEST_F(Overlay, ASplashReportsOnceASecondAfterItWasMadeAndLeavesNothing) {
    auto parent = MakeCanvas(0.5f);
    int finished = 0;
    // Counted before the splash exists, so a timer it left running would show as a difference
    // later.
    std::size_t timers = TimerHelper::LiveCount();
    auto splash = std::make_unique<SplashScreen>(parent, [&] { ++finished; });
    Ref<SceneObject> shown = splash->Object();
    ASSERT_TRUE(shown);
    auto logo = shown->Find("Logo")->Get<UiImage>();
    EXPECT_FLOAT_EQ(logo->GetColor().a, 0);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(logo->GetColor().a, 1) << "faded in over half a second";
    RunFor(0.4);
    EXPECT_EQ(finished, 0);
    RunFor(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_EQ(TimerHelper::LiveCount(), timers);
    // The splash object outlives its scene objects here; neither waiting on nor destroying it may
    // report a second time.
    RunFor(2);
    splash.reset();
    EXPECT_EQ(finished, 1);

    // Dropped early, it goes at once and reports nothing.
    splash = std::make_unique<SplashScreen>(parent, [&] { ++finished; });
    RunFor(0.3);
    splash.reset();
    EXPECT_TRUE(parent->Children().empty());
    RunFor(1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Quenvar::Music
