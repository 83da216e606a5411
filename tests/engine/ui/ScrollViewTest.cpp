#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/AllocationCounter.h"

namespace Quenvar {
namespace {

/// A list of 20 rows of 100 units in a 400×600 window, each row a button.
class ScrollViews : public UiTest {
protected:
    static constexpr int RowCount = 20;

    Ref<SceneObject> canvas = MakeCanvas();
    Ref<SceneObject> list = Target("List", canvas, {400, 600});
    Ref<SceneObject> viewport = Box("Viewport", list, {});
    Ref<SceneObject> content = Box("Content", viewport, {0, 0});
    Ref<ScrollView> view;
    int clicks = 0;
    int clickedRow = -1;

    ScrollViews() {
        RectTransform::Of(*viewport).Fill();
        RectTransform& rows = RectTransform::Of(*content);
        rows.SetAnchors({0, 1}, {1, 1});
        rows.SetPivot({0.5f, 1});
        content->Add<VerticalLayoutGroup>()->SetChildForceExpand(true, false);
        content->Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < RowCount; ++i) {
            auto row = Target(fmt::format("Row{}", i), content, {0, 0});
            row->Add<LayoutElement>()->SetPreferredHeight(100);
            row->Add<Button>()->onClick.AddListener([this, i] {
                ++clicks;
                clickedRow = i;
            });
        }
        view = list->Add<ScrollView>();
        view->SetHorizontal(false);
        Frame();
    }

    float Position() const { return view->ContentPosition().y; }
    Vec2 RowPixel(int row) const { return CentrePixel(content->Child(std::size_t(row))); }
};

TEST_F(ScrollViews, ADragThatStartsOnARowScrollsInsteadOfClicking) {
    ASSERT_NEAR(RectTransform::Of(*content).Size().y, 2000, 1e-3);
    Tap(RowPixel(2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedRow, 2);

    Vec2 start = RowPixel(2);
    DragTo(0, start, start - Vec2{0, 300}, 10);
    auto row = content->Child(2).Get<Button>();
    // The row let go of the press as soon as the drag began.
    EXPECT_FALSE(row->IsPressed());
    Up(0, start - Vec2{0, 300});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Position(), 300, 40);
}

TEST_F(ScrollViews, AFlickGlidesToRestAndAnOverpullSpringsBack) {
    Vec2 start = RowPixel(3);
    DragTo(0, start, start - Vec2{0, 200}, 4);
    Up(0, start - Vec2{0, 200});
    Frame();
    float released = Position();
    EXPECT_GT(view->Velocity().y, 500);
    RunFor(0.5);
    EXPECT_GT(Position(), released + 100);

    RunFor(4);
    EXPECT_EQ(view->Velocity(), Vec2(0, 0));
    float rest = Position();
    RunFor(0.5);
    EXPECT_EQ(Position(), rest);
    EXPECT_LE(rest, 1400);

    // Back to the top, then pulled down past it: the content moves less than the finger, and springs back.
    view->SetVerticalNormalizedPosition(1);
    Frame();
    ASSERT_NEAR(Position(), 0, 1e-3);
    start = RowPixel(0);
    DragTo(0, start, start + Vec2{0, 300}, 6);
    EXPECT_LT(Position(), -50);
    EXPECT_GT(Position(), -300 * 0.8f);
    Up(0, start + Vec2{0, 300});
    RunFor(1.5);
    EXPECT_NEAR(Position(), 0, 0.5);
    EXPECT_EQ(view->Velocity(), Vec2(0, 0));
}

TEST_F(ScrollViews, PositionIsReadableSettableAndReported) {
    std::vector<Vec2> reported;
    view->onValueChanged.AddListener([&reported](Vec2 at) { reported.push_back(at); });
    view->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Position(), 1400, 1e-3);
    Frame();
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0, 1e-4);

    // The wheel turned away from the player shows what is above.
    Send(HostEvent::Kind::Wheel, 0, RowPixel(15));
    host.events.back().amount = 1;
    Frame();
    EXPECT_NEAR(Position(), 1400 - EventSystem::WheelStep, 1e-3);

    // A list that lays out its own rows sets the content's size, and the view follows.
    content->Get<ContentSizeFitter>()->SetEnabled(false);
    std::size_t before = reported.size();
    view->SetContentSize({400, 3000});
    Frame();
    EXPECT_GT(reported.size(), before);
    EXPECT_NEAR(view->ContentBounds().height, 3000, 1e-3);
}

TEST_F(ScrollViews, RowsOutsideTheWindowNeitherShowNorTakeTaps) {
    Frame();
    // Below the window, where the seventh row lies.
    Vec2 hidden = RowPixel(7);
    EXPECT_NE(EventSystem::ObjectAt(hidden), Ref<SceneObject>(&content->Child(7)));

    // Six rows fill the window; only they are drawn, clipped to it.
    std::uint32_t clipped = 0;
    for (const auto& drawn : host.recorder.drawn)
        if (drawn.clip == PixelRect{160, 340, 400, 600}) clipped += drawn.triangles;
    EXPECT_EQ(clipped, 6u * 2);
}

TEST_F(ScrollViews, AnIdleFrameAllocatesNothing) {
    for (int i = 0; i < RowCount; ++i) {
        auto title = Box("Title", &content->Child(std::size_t(i)), {300, 60});
        title->Add<Label>()->SetText(fmt::format("Song {}", i));
    }
    RunFor(0.2);
    ASSERT_GT(host.recorder.lastTriangles, 6u * 4);
    EXPECT_EQ(AllocationsDuring([&] { RunFor(10.0 / 60); }), 0);
}

}  // namespace
}  // namespace Quenvar
