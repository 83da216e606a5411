/*
 * Extends the scroll view through its protected steps and drives the result with simulated swipes.
 * The pager picks a page when a drag ends, and its late update eases the content there; the nested
 * list decides as a drag begins whether to keep it or pass its begin, moves and end to a handler
 * above. The fixture puts one such list on the first of three pages, so a swipe on it can end up
 * in either.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SmoothDamp.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quenvar {
namespace {

/// Pages side by side that always come to rest on a whole page, built as a menu's pager would be: on
/// the scroll view's protected steps.
struct Pager : ScrollView {
    int page = 0;
    int pages = 1;

    void OnEndDrag(PointerData& data) override {
        ScrollView::OnEndDrag(data);
        float width = viewBounds.width;
        // Adding a half before the floor rounds to the nearest page: at x = -400 and width 720,
        // 0.556 + 0.5 floors to 1. The clamp keeps an overpull on a real page and needs `pages` to
        // be at least 1.
        page = std::clamp(int(std::floor(-ContentPosition().x / width + 0.5f)), 0, pages - 1);
    }

    void LateUpdate(float) override {
        if (!content) return;
        // Layout comes first, then the bounds, because the page's target is worked out from the
        // view's width.
        EnsureLayout();
        UpdateBounds();
        float dt = Time::UnscaledDelta();
        float target = -float(page) * viewBounds.width;
        float x = ContentPosition().x;
        if (dragging) {
            StepMovement(dt);
        } else if (std::abs(target - x) > 0.01f || velocity.x != 0) {
            float speed = velocity.x;
            x = SmoothDamp(x, target, speed, elasticity, std::numeric_limits<float>::infinity(), dt);
            // A crawl below 1 unit per second counts as stopped. Without this the branch would
            // keep running on leftover speed after the content had reached its target.
            velocity.x = std::abs(speed) < 1 ? 0 : speed;
            SetContentAnchoredPosition({x, ContentPosition().y});
        }
        TrackDragVelocity(dt);
        NotifyIfChanged();
    }
};

/// A vertical list that hands a mostly sideways drag to the scroll view above it.
struct NestedList : ScrollView {
    bool toParent = false;

    void OnBeginDrag(PointerData& data) override {
        Vec2 travel = data.PressTravel();
        // Chosen once per drag and held until its end, so one handler gets the whole gesture. An
        // exact diagonal stays with the list.
        toParent = std::abs(travel.x) > std::abs(travel.y);
        if (!toParent) return ScrollView::OnBeginDrag(data);
        // The search starts at the parent, since starting here would find this list again. Some
        // object above must handle drags.
        EventSystem::FindHandler<BeginDragHandler>(Object().Parent().Get())->OnBeginDrag(data);
    }
    void OnDrag(PointerData& data) override {
        if (!toParent) return ScrollView::OnDrag(data);
        EventSystem::FindHandler<DragHandler>(Object().Parent().Get())->OnDrag(data);
    }
    void OnEndDrag(PointerData& data) override {
        if (!toParent) return ScrollView::OnEndDrag(data);
        EventSystem::FindHandler<EndDragHandler>(Object().Parent().Get())->OnEndDrag(data);
        toParent = false;
    }
};

class ScrollViewExtensions : public UiTest {
protected:
    static constexpr int PageCount = 3;
    Ref<SceneObject> canvas = MakeCanvas();
    Ref<Pager> pager;
    Ref<NestedList> list;

    ScrollViewExtensions() {
        auto pagerObject = Target("Pages", canvas, {});
        RectTransform::Of(*pagerObject).Fill();
        auto viewport = Box("Viewport", pagerObject, {});
        RectTransform::Of(*viewport).Fill();
        auto content = Box("Content", viewport, {});
        RectTransform& strip = RectTransform::Of(*content);
        // Pinned to the left edge with its pivot there too, so page 0 rests at x = 0 and later
        // pages at negative multiples of the width.
        strip.SetAnchors({0, 0}, {0, 1});
        strip.SetPivot({0, 1});
        content->Add<HorizontalLayoutGroup>();
        content->Add<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < PageCount; ++i) {
            auto page = Box(fmt::format("Page{}", i), content, {});
            page->Add<LayoutElement>()->SetPreferredWidth(720);
        }
        pager = pagerObject->Add<Pager>();
        pager->pages = PageCount;
        pager->SetVertical(false);

        // A list of rows on the first page.
        auto listObject = Target("List", &content->Child(0), {600, 800});
        auto rows = Box("Content", listObject, {600, 2000});
        RectTransform::Of(*rows).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectTransform::Of(*rows).SetPivot({0.5f, 1});
        list = listObject->Add<NestedList>();
        list->SetHorizontal(false);
        Frame();
    }

    void Swipe(Vec2 from, Vec2 by) {
        DragTo(0, from, from + by, 8);
        Up(0, from + by);
        RunFor(1.5);
    }
};

TEST_F(ScrollViewExtensions, APagerComesToRestOnTheNearestPage) {
    // Near the screen's edge, clear of the 800-high list, so the pager itself takes the drag.
    Vec2 centre{360, 100};
    // The content follows the finger from where the drag began, past the threshold: 400 of 450 here.
    Swipe(centre, {-450, 0});
    EXPECT_EQ(pager->page, 1);
    EXPECT_NEAR(pager->ContentPosition().x, -720, 0.5);
    // Half a page is 360 units. At most 200 past page 1 gives 920/720 + 0.5 = 1.78, which floors
    // back to 1.
    Swipe(centre, {-200, 0});
    EXPECT_EQ(pager->page, 1);
    EXPECT_NEAR(pager->ContentPosition().x, -720, 0.5);
    // Pulled on past the last page it stays on the last.
    Swipe(centre, {-500, 0});
    Swipe(centre, {-500, 0});
    EXPECT_EQ(pager->page, 2);
    EXPECT_NEAR(pager->ContentPosition().x, -1440, 0.5);
}

TEST_F(ScrollViewExtensions, AListInsideAPageHandsSidewaysSwipesToThePager) {
    Vec2 onList = CentrePixel(list->Object());
    Swipe(onList, {0, -300});
    EXPECT_EQ(pager->page, 0);
    EXPECT_GT(list->ContentPosition().y, 100);

    float scrolled = list->ContentPosition().y;
    Swipe(onList, {-450, 30});
    EXPECT_EQ(pager->page, 1);
    // Compared exactly: none of the swipe's 30 units of vertical travel may reach the list.
    EXPECT_EQ(list->ContentPosition().y, scrolled);
}

}  // namespace
}  // namespace Quenvar
