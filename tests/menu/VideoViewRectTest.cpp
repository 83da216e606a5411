/*
 * Checks the rectangle that MainMenuSys derives from a screen size against a table of expected
 * results.
 */
#include <gtest/gtest.h>

#include "menu/MainMenuSys.h"

namespace Quenvar::Music {
namespace {

TEST(VideoViewRect, FollowsTheScreensShape) {
    struct Case {
        int width, height;
        MainMenuSys::VideoViewRect expected;
    };
    // The rectangle is centred in each case: horizontal is half of what the width leaves, as in
    // (1080 - 648) / 2 = 216. For 320x480 a sixth of the height is 80 and is raised to 180, but an
    // empty screen gives all zeros, without that minimum.
    const Case cases[] = {
        {1080, 1920, {648, 320, 216, 1420}},  // 16:9: a sixth of the height
        {1080, 2340, {648, 380, 216, 1741}},  // taller than 2:1
        {1080, 2076, {712, 360, 184, 1522}},  // about 1.92, above 2000 pixels
        {1000, 1920, {660, 255, 170, 1485}},  // about 1.92, up to 2000
        {320, 480, {192, 180, 64, 255}},      // never lower than 180
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto rect = MainMenuSys::VideoViewRectFor(c.width, c.height);
        EXPECT_EQ(rect.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(rect.height, c.expected.height) << c.width << "x" << c.height;
        EXPECT_EQ(rect.horizontal, c.expected.horizontal) << c.width << "x" << c.height;
        EXPECT_EQ(rect.vertical, c.expected.vertical) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Quenvar::Music
