/*
 * Pins the easing curves by value and the ease names by lookup. One table-driven test samples each
 * listed curve at 0, 0.5, 1 and beyond 1, and a second feeds strings to the parser. Both call
 * static functions, so neither needs a fixture or any set order.
 */
#include <gtest/gtest.h>

#include "engine/anim/Easing.h"

namespace Quenvar {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
    struct Case {
        // The enum's number becomes the failure trace, as the table carries no names.
        Ease ease;
        float middle;
    };
    // An in curve and its out curve mirror each other, so their middles add up to 1: InBounce
    // 0.234375 and OutBounce 0.765625. In-out curves cross at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},  {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.ease));
        EXPECT_NEAR(Easing::Apply(test.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Easing::Apply(test.ease, 1), 1, 1e-6);
        EXPECT_NEAR(Easing::Apply(test.ease, 0.5f), test.middle, 1e-5);
        // Out of range clamps rather than running off the curve.
        EXPECT_NEAR(Easing::Apply(test.ease, 2), 1, 1e-6);
    }
    // In-out curves are the in curve at double speed for the first half.
    EXPECT_NEAR(Easing::Apply(Ease::InOutCubic, 0.25f), Easing::Apply(Ease::InCubic, 0.5f) / 2, 1e-6);
}

TEST(Easing, NamesReadEitherWayRoundInAnyCase) {
    EXPECT_EQ(Easing::Parse("backout"), Ease::OutBack);
    EXPECT_EQ(Easing::Parse("OutBack"), Ease::OutBack);
    EXPECT_EQ(Easing::Parse("inoutsine"), Ease::InOutSine);
    EXPECT_EQ(Easing::Parse("QuadInOut"), Ease::InOutQuad);
    EXPECT_EQ(Easing::Parse("linear"), Ease::Linear);
    EXPECT_EQ(Easing::Parse("elasticin"), Ease::InElastic);
    // A family without a direction is no ease, and the whole string must match, so a trailing
    // letter fails too.
    EXPECT_EQ(Easing::Parse("back"), std::nullopt);
    EXPECT_EQ(Easing::Parse("sideways"), std::nullopt);
    EXPECT_EQ(Easing::Parse("outbacks"), std::nullopt);
}

}  // namespace
}  // namespace Quenvar
