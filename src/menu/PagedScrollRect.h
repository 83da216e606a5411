#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEvent.h"
#include "menu/MainMenuTab.h"

namespace Quenvar::Music {

/// The menu's pages side by side in one scroll view: the player swipes from page to page or taps a tab,
/// and the view always comes to rest on a whole page. Page i is the i-th tab of the common tab list, and
/// the i-th active child of the content; every page is as large as the view. As the page changes during a
/// swipe the tab bar follows; when the view comes to rest, the tabs that were left are reset once (the
/// Music tab stops its preview and scrolls back, the Store tab shows its page again, the Library tab is
/// reset).
///
///     <PagedScrollRect direction="horizontal" elasticity="0.1" deceleration="0.135"/>
class PagedScrollRect : public ScrollView {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    PagedScrollRect();

    /// Called with the new page whenever it changes.
    UiEvent<int> onPageChanged;

    int Page() const { return page; }
    /// Pages to `value`, telling `onPageChanged`; the tab bar is the caller's to light.
    void SetPage(int value);
    /// Pages to the tab; a tab that is not in the tab list is ignored.
    void To(MainMenuTab tab);
    /// The page at the menu's entry, shown at once: no page-change notice, the tab bar lit, and every tab
    /// reset as the view comes to rest.
    void SetStartPage(int tab);
    void Next();
    void Back();

    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    bool IsReverse() const { return isReverse; }
    void SetReverse(bool value) { isReverse = value; }
    /// The page's length along the paging axis: the view's.
    float PageSize() const;
    /// The number of pages: the content's active children.
    int PageCount() const;
    /// Whether the view stands still on a whole page.
    bool AtRest() const;

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;
    void SetContentAnchoredPosition(Vec2 position) override;

private:
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    /// The content's position along the paging axis that shows `p`.
    float PagedPosition(int p) const;
    /// The distance that the view has travelled into the pages.
    float Travelled(float contentPosition) const;
    /// Sizes and places the pages when the view's size or the pages changed.
    void LayPages();
    void WatchScreenSize();
    void LeavePage(int left);
    void SettleRefresh();
    std::vector<MainMenuTab>* Tabs() const;

    Direction direction = Direction::Vertical;
    bool isReverse = false;
    int page = 0;
    bool needRefreshMusic = false;
    bool needRefreshStore = false;
    bool needRefreshLibrary = false;
    /// The view moved since it last came to rest, or the start page was set: the next rest refreshes.
    bool restPending = false;
    float laidSize = -1;
    int laidCount = -1;
};

}  // namespace Quenvar::Music
