/*
 * Lays out small trees of boxes and compares where the children end up with sizes and places
 * worked out by hand. `InParent` reads a child's rectangle in its parent's units, `ExpectRect`
 * compares it with a tolerance, and `Row` makes children whose heights come from a layout element.
 * Sizes are read after a `Frame()`, or after a forced rebuild in the last test, so a change made
 * in between needs another pass before it shows.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quenvar {
namespace {

/// Where a child lies in its parent's rectangle: left, bottom, width, height, in the parent's units.
Rect InParent(const SceneObject& child) {
    RectTransform& rect = RectTransform::Of(const_cast<SceneObject&>(child));
    Rect local = rect.GetRect();
    Vec2 at = child.LocalPosition().XY();
    // The rectangle is relative to the child's own pivot, so its local position is added to make
    // the parent's pivot the origin. In a 300-wide parent with a centred pivot, a child padded by
    // 10 starts at -140.
    return {at.x + local.x, at.y + local.y, local.width, local.height};
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2) << what;
}

// -1 leaves a size unasked for: a row with minimum -1 shrinks towards 0, and one with flexible -1
// takes no spare height.
Ref<SceneObject> Row(std::string name, Ref<SceneObject> parent, float min, float preferred, float flexible) {
    auto row = SceneObject::Create(std::move(name), parent);
    auto element = row->Add<LayoutElement>();
    element->SetMinHeight(min);
    element->SetPreferredHeight(preferred);
    element->SetFlexibleHeight(flexible);
    return row;
}

using Layouts = UiTest;

TEST_F(Layouts, AColumnSharesItsHeightByPreferredAndFlexibleSizes) {
    auto canvas = MakeCanvas();
    auto column = Box("Column", canvas, {300, 500});
    auto group = column->Add<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 10, 10});
    group->SetSpacing(5);
    // Width is forced to fill, giving 300 - 20 = 280; height is not, which leaves the spare units
    // to the flexible row.
    group->SetChildForceExpand(true, false);
    auto a = Row("A", column, -1, 100, -1);
    auto b = Row("B", column, -1, 50, 1);
    auto c = Row("C", column, 40, 60, -1);
    Frame();
    // 240 preferred in 500: the flexible row takes the 260 over.
    ExpectRect(InParent(*a), {-140, 140, 280, 100}, "A");
    ExpectRect(InParent(*b), {-140, -175, 280, 310}, "B");
    ExpectRect(InParent(*c), {-140, -240, 280, 60}, "C");

    // Too short for what they prefer: each goes the same part of the way from preferred to minimum.
    RectTransform::Of(*column).SetSizeDelta({300, 155});
    Frame();
    // The minimum is 40 + 2×5 + 20 = 70 and the preferred height 240, so this is 85/170 = 0.5: A
    // gets 50, B 25 and C 50, which with 30 of gaps and padding fills 155.
    float shrink = (155.0f - 70) / (240 - 70);
    EXPECT_NEAR(InParent(*a).height, 100 * shrink, 1e-2);
    EXPECT_NEAR(InParent(*c).height, 40 + 20 * shrink, 1e-2);
    EXPECT_NEAR(InParent(*c).y, -155.0f / 2 + 10, 1e-2);
}

TEST_F(Layouts, ARowThatDoesNotControlSizesOnlyPlacesItsChildrenByAlignment) {
    auto canvas = MakeCanvas();
    auto row = Box("Row", canvas, {400, 100});
    auto group = row->Add<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(Alignment::MiddleCenter);
    group->SetControlChildSize(false, false);
    group->SetChildForceExpand(false, false);
    auto small = Box("Small", row, {50, 20});
    auto large = Box("Large", row, {70, 30});
    Frame();
    // 50 + 10 + 70 = 130 units centred in the row start at -65, and the second child at -65 + 50 +
    // 10 = -5.
    ExpectRect(InParent(*small), {-65, -10, 50, 20}, "small");
    ExpectRect(InParent(*large), {-5, -15, 70, 30}, "large");
}

TEST_F(Layouts, AGridFillsCellsFromItsStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        Rect first;
        Rect fifth;
    };
    // Three columns and two rows make a 320×105 block that stays at the grid's upper left; the
    // corner only changes the order of filling inside it. The fifth cell is the second of the
    // second row, so it lies in the middle column in each case, at x = -200 + 110 = -90.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, {-200, 100, 100, 50}, {-90, 45, 100, 50}},
        {GridLayoutGroup::Corner::UpperRight, {20, 100, 100, 50}, {-90, 45, 100, 50}},
        {GridLayoutGroup::Corner::LowerLeft, {-200, 45, 100, 50}, {-90, 100, 100, 50}},
    };
    for (const Case& c : cases) {
        auto canvas = MakeCanvas();
        auto grid = Box("Grid", canvas, {400, 300});
        auto layout = grid->Add<GridLayoutGroup>();
        layout->SetCellSize({100, 50});
        layout->SetSpacing({10, 5});
        layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
        layout->SetStartCorner(c.corner);
        for (int i = 0; i < 5; ++i) Box(fmt::format("Cell{}", i), grid, {1, 1});
        Frame();
        std::string what = fmt::format("corner {}", int(c.corner));
        ExpectRect(InParent(grid->Child(0)), c.first, what + " first");
        ExpectRect(InParent(grid->Child(4)), c.fifth, what + " fifth");
        // Two rows of cells ask for 105 units of height.
        EXPECT_NEAR(Layout::Of(*grid, RectTransform::Axis::Vertical).preferred, 105, 1e-3);
        canvas->Destroy();
    }
}

TEST_F(Layouts, AFittedColumnGrowsAndShrinksWithItsRows) {
    auto canvas = MakeCanvas();
    auto content = Box("Content", canvas, {300, 10});
    content->Add<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
    content->Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 3; ++i) Row(fmt::format("Row{}", i), content, -1, 40, -1);
    Frame();
    EXPECT_NEAR(RectTransform::Of(*content).Size().y, 120, 1e-3);

    auto extra = Row("Extra", content, -1, 40, -1);
    Frame();
    EXPECT_NEAR(RectTransform::Of(*content).Size().y, 160, 1e-3);

    // Nothing tells the column of these, yet it notices.
    content->Child(0).SetActive(false);
    // Of four rows one is now inactive and one has another parent, so 2 × 40 = 80 remain.
    extra->SetParent(canvas);
    Frame();
    EXPECT_NEAR(RectTransform::Of(*content).Size().y, 80, 1e-3);
}

TEST_F(Layouts, AForcedRebuildSizesTextWithinTheFrame) {
    auto canvas = MakeCanvas(0.6f);
    auto title = Box("Title", canvas, {10, 40});
    auto label = title->Add<Label>();
    label->SetFontSize(32);
    label->SetWrap(false);
    title->Add<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    label->SetText("Play");
    // No `Frame()` runs in this test, so the new width has to come from this call.
    Layout::ForceRebuild(RectTransform::Of(*title));
    float shortWidth = RectTransform::Of(*title).Size().x;
    label->SetText("Play the next song");
    Layout::ForceRebuild(RectTransform::Of(*title));
    float longWidth = RectTransform::Of(*title).Size().x;
    EXPECT_GT(shortWidth, 32);
    EXPECT_GT(longWidth, shortWidth * 3);
    EXPECT_NEAR(longWidth, label->PreferredWidth(), 1e-3);
}

}  // namespace
}  // namespace Quenvar
