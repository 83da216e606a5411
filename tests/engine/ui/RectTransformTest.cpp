#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace Quenvar {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

using RectTransforms = UiTest;

TEST_F(RectTransforms, AnchorsAndPivotsPlaceObjectsOnEveryScreen) {
    auto canvas = MakeCanvas();
    auto corner = Box("Corner", canvas, {100, 50}, {-10, 10});
    RectTransform::Of(*corner).SetAnchors({1, 0}, {1, 0});
    RectTransform::Of(*corner).SetPivot({1, 0});

    auto top = Box("Top", canvas, {200, 80}, {0, -24});
    RectTransform::Of(*top).SetAnchors({0.5f, 1}, {0.5f, 1});
    RectTransform::Of(*top).SetPivot({0.5f, 1});

    auto panel = Box("Panel", canvas, {});
    RectTransform& panelRect = RectTransform::Of(*panel);
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.SetOffsetMin({20, 30});
    panelRect.SetOffsetMax({-20, -40});

    // A bar across the middle of the panel: it follows the panel, not the screen.
    auto bar = Box("Bar", panel, {0, 10});
    RectTransform::Of(*bar).SetAnchors({0, 0.5f}, {1, 0.5f});

    for (auto [width, height] : {std::pair{720, 1280}, {1080, 1920}}) {
        host.size = {width, height};
        Frame();
        float w = float(width), h = float(height);
        ExpectRect(RectTransform::Of(*corner).WorldRect(), {w - 110, 10, 100, 50}, "corner");
        ExpectRect(RectTransform::Of(*top).WorldRect(), {w / 2 - 100, h - 104, 200, 80}, "top");
        ExpectRect(panelRect.WorldRect(), {20, 30, w - 40, h - 70}, "panel");
        ExpectRect(RectTransform::Of(*bar).WorldRect(), {20, 30 + (h - 70) / 2 - 5, w - 40, 10}, "bar");
        // The object's own place in the scene agrees with its rectangle.
        EXPECT_NEAR(corner->WorldPosition().x, w - 10, 1e-3);
        EXPECT_NEAR(corner->WorldPosition().y, 10, 1e-3);
    }
}

TEST_F(RectTransforms, MovingTheObjectMovesItsAnchoredPosition) {
    auto canvas = MakeCanvas();
    auto corner = Box("Corner", canvas, {100, 50}, {-10, 10});
    RectTransform& rect = RectTransform::Of(*corner);
    rect.SetAnchors({1, 0}, {1, 0});
    Frame();

    // As a tween would: straight on the scene object.
    Vec3 at = corner->LocalPosition();
    corner->SetLocalPosition({at.x - 5, at.y + 2});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-15, 12));

    // The move stays relative to the anchor when the screen changes.
    host.size = {1080, 1920};
    Frame();
    EXPECT_NEAR(corner->WorldPosition().x, 1080 - 15, 1e-3);

    // A new parent places it by the new parent's rectangle.
    auto other = Box("Other", canvas, {300, 300});
    RectTransform::Of(*other).SetAnchors({0, 0}, {0, 0});
    RectTransform::Of(*other).SetPivot({0, 0});
    corner->SetParent(other);
    Frame();
    EXPECT_NEAR(rect.WorldRect().Max().x, 300 - 15 + 50, 1e-3);
}

}  // namespace
}  // namespace Quenvar
