/*
 * Checks how a scaler turns screen pixels into canvas units: a root canvas is measured on several
 * screens through its scale factor, its own size and the pixel rectangle of a card on it, then a
 * nested canvas is shown to take its parent's scale instead of its own.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace Quenvar {
namespace {

using CanvasScaling = UiTest;

TEST_F(CanvasScaling, ReferenceUnitsBlendWidthAndHeightByTheMatch) {
    struct Case {
        Host::Size screen;
        float match;
        float scale;
    };
    // Scales worked out by hand: (w/720)^(1-match) × (h/1280)^match.
    const Case cases[] = {
        {{720, 1280}, 0.6f, 1.0f},  {{1080, 2340}, 0.6f, 1.689040f}, {{768, 1024}, 0.6f, 0.897564f},
        {{1080, 2340}, 0.0f, 1.5f}, {{768, 1024}, 1.0f, 0.8f},
    };
    for (const Case& c : cases) {
        host.size = c.screen;
        auto canvas = MakeCanvas(c.match);
        auto card = Box("Card", canvas, {100, 100});
        Frame();
        std::string what = fmt::format("{}x{} match {}", c.screen.width, c.screen.height, c.match);
        EXPECT_NEAR(canvas->Get<Canvas>()->ScaleFactor(), c.scale, 1e-4) << what;
        // The canvas covers the screen exactly, in its own units.
        Vec2 units = RectTransform::Of(*canvas).Size();
        EXPECT_NEAR(units.x * c.scale, float(c.screen.width), 1e-2) << what;
        EXPECT_NEAR(units.y * c.scale, float(c.screen.height), 1e-2) << what;
        Rect pixels = RectTransform::Of(*card).WorldRect();
        EXPECT_NEAR(pixels.width, 100 * c.scale, 1e-3) << what;
        EXPECT_NEAR(pixels.Center().x, float(c.screen.width) / 2, 1e-3) << what;
        // Each case builds its own canvas, so the old one goes before the next screen size is set.
        canvas->Destroy();
    }
}

TEST_F(CanvasScaling, ACanvasInsideAnotherFollowsItsParent) {
    auto outer = MakeCanvas(0.6f);
    auto inner = Box("Inner", outer, {200, 200});
    // Scaling by height alone would give 2340/1280 = 1.828 and a width near 366 pixels; the
    // expected 338 comes from the outer canvas's 0.6 blend.
    inner->Add<CanvasScaler>()->SetMatchWidthOrHeight(1);
    inner->Add<Canvas>();
    host.size = {1080, 2340};
    Frame();
    EXPECT_FALSE(inner->Get<Canvas>()->IsRoot());
    EXPECT_NEAR(RectTransform::Of(*inner).WorldRect().width, 200 * 1.689040f, 1e-2);
}

}  // namespace
}  // namespace Quenvar
