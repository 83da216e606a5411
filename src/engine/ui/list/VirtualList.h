#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/list/ListAdapter.h"
#include "engine/ui/list/PrefixSums.h"
#include "engine/ui/list/ViewHolder.h"

namespace Quenvar {

/// A scrolling list of any length whose rows exist only while they are on screen, plus a small margin:
/// a row that scrolls out is kept aside and drawn again for the next item of its kind that scrolls in.
/// Vertical or horizontal; with `columns` above one it is a grid whose lines each hold that many items.
///
/// An adapter supplies the items. Rows are placed from running totals of the items' lengths, which are
/// read once and then kept up to date change by change, so a frame costs what is on screen however long
/// the list: binding, placing and drawing touch the visible rows only.
///
/// Gliding, elastic ends and the wheel come from the scroll view. On top of it: pulling the start past
/// its edge by `PullThreshold` and letting go starts a refresh (`onRefresh`); the list keeps a gap at the
/// start, where the refresh indicator shows, until `EndRefresh`. Reaching the end (within
/// `LoadMoreDistance`, or pulling past it and letting go) asks for more (`onLoadMore`), with a gap and a
/// loading indicator at the end until `EndLoadMore`. Neither happens while nobody listens.
class VirtualList : public ScrollView {
public:
    enum class Direction { Vertical, Horizontal };
    /// What stays still when items come or go: the rows on screen (unless the view is at the start, where
    /// it stays at the start), the content's start edge, or its end edge.
    enum class Keep { Rows, StartEdge, EndEdge };

    VirtualList();
    ~VirtualList() override;

    /// Gives the list its items. Rows already made, for the adapter before, are thrown away.
    void SetAdapter(std::unique_ptr<ListAdapter> adapter);
    ListAdapter* Adapter() const { return adapter.get(); }

    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    /// Items side by side across the list in each line.
    int Columns() const { return columns; }
    void SetColumns(int value);
    /// Between lines along the list, and between items of a line.
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    float ColumnSpacing() const { return columnSpacing; }
    void SetColumnSpacing(float value);
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value);
    /// How far beyond each end of the view rows are kept ready, in the list's units.
    float Overscan() const { return overscan; }
    void SetOverscan(float value);

    // Changes. Each reads what it needs from the adapter at once; made from inside a bind, they wait until
    // the rows are done.

    /// Everything changed: the count, the kinds, the lengths. Every row on screen draws again.
    void ResetItems(Keep keep = Keep::StartEdge);
    void NotifyItemsInserted(int index, int count = 1, Keep keep = Keep::Rows);
    void NotifyItemsRemoved(int index, int count = 1, Keep keep = Keep::Rows);
    /// The items' contents or lengths changed; those on screen draw again.
    void NotifyItemsChanged(int index, int count = 1);
    /// After every change of the count, with the new count.
    UiEvent<int> onItemCountChanged;

    int ItemCount() const { return int(sizes.size()); }
    /// The first and last items with some part inside the view, or -1 when none is.
    int FirstVisibleIndex() const;
    int LastVisibleIndex() const;
    /// The holder showing item `index`, or null when that item has no row now.
    ViewHolder* HolderAt(int index) const;
    /// Rows showing items now, and all rows made so far (those waiting to be reused included).
    int ShownCount() const { return int(shown.size()); }
    int HolderCount() const { return int(holders.size()); }

    /// Where item `index` starts along the content, from its start edge, and its length.
    float ItemOffset(int index) const;
    float ItemSize(int index) const;
    /// The content's length along the list: padding, rows and any refresh or loading gap.
    float ContentLength() const;
    /// How far the view has moved from the content's start: 0 at the start, negative when pulled past it.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    /// The view's length along the list.
    float ViewLength() const;

    /// Moves the view so that item `index` sits at the view's start (`align` 0), its middle (0.5) or its
    /// end (1), as far as the content allows; at once, or gliding there. A drag or the wheel stops a glide.
    void ScrollToIndex(int index, bool animated = false, float align = 0);
    bool IsScrollingToIndex() const { return scrollTarget.has_value(); }

    /// How far to pull the start (or the end) past its edge before letting go starts a refresh (asks for
    /// more).
    float PullThreshold() const { return pullThreshold; }
    void SetPullThreshold(float value) { pullThreshold = value; }
    /// The gap kept at the start while refreshing, and at the end while loading more.
    float RefreshGap() const { return refreshGap; }
    void SetRefreshGap(float value);
    float LoadingGap() const { return loadingGap; }
    void SetLoadingGap(float value);
    /// How near the end must come to the view's end to ask for more.
    float LoadMoreDistance() const { return loadMoreDistance; }
    void SetLoadMoreDistance(float value) { loadMoreDistance = value; }
    /// Shown while the start is pulled in or a refresh runs, and while more is loading. Below the content,
    /// the list places them in their gaps; elsewhere it only shows and hides them.
    void SetRefreshIndicator(Ref<SceneObject> object);
    void SetLoadingIndicator(Ref<SceneObject> object);
    /// Names of the indicators below the list, found when it starts, for templates.
    void SetIndicatorNames(std::string refreshName, std::string loadingName);

    UiEvent<> onRefresh;
    bool IsRefreshing() const { return refreshing; }
    /// The refresh is over: the gap at the start closes.
    void EndRefresh();
    /// How far the start is pulled past its edge now.
    float PullDistance() const;
    UiEvent<> onLoadMore;
    bool IsLoadingMore() const { return loadingMore; }
    /// The load is over (insert what came first): the gap at the end closes.
    void EndLoadMore();

    /// Brings the rows up to date with the position and the items now, rather than at the end of the frame.
    void Refresh();

    void OnBeginDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate(float deltaTime) override;

private:
    struct Anchor {
        Keep keep;
        float offset = 0;
        int index = -1;
        float intoRow = 0;
        float fromEnd = 0;
    };
    struct Pool {
        int kind;
        std::vector<ViewHolder*> waiting;
    };

    int MainAxis() const { return direction == Direction::Vertical ? 1 : 0; }
    float LeadingSpace() const;
    float TrailingSpace() const;
    int LineCount() const;
    float LineStart(int line) const;
    /// The items of the lines that reach into [from, to) along the content; first > last when none.
    std::pair<int, int> ItemsWithin(float from, float to) const;
    float RowsLength() const;
    float CellLength() const;
    float CrossLength() const;
    float TargetOffset(int index, float align) const;
    bool CanLoadMore() const;
    bool InContent(const Ref<SceneObject>& object) const;

    void ConfigureContent();
    void ConfigureRow(ViewHolder& holder) const;
    void ConfigureIndicator(const Ref<SceneObject>& object);
    void Relayout();
    float MeasureItem(int index);
    float KindSize(int kind);
    void RebuildLines(int fromLine);
    void UpdateLine(int line);
    void ApplyContentLength();
    Anchor CaptureAnchor(Keep keep) const;
    /// Moves the view to keep the anchor, with `mapIndex` telling where the anchor's item went.
    template <class Map>
    void RestoreAnchor(const Anchor& anchor, Map mapIndex);
    /// Moves the content by `delta` along the list as one jump: a drag in progress and the gliding speed
    /// carry on from the new place.
    void Jump(float delta);
    void Changed();
    bool Ready() const { return started && adapter && content; }
    /// A change came while rows were being bound: read everything again once they are done.
    bool DeferWhileBusy();

    Pool& PoolFor(int kind);
    ViewHolder* Take(int kind);
    void Recycle(ViewHolder& holder);
    void Bind(ViewHolder& holder, int index);
    void Place(ViewHolder& holder);
    void DropHolders();
    void UpdatePass();
    void StepScrollTarget(float deltaTime);
    void TrackVelocity(float deltaTime);
    void CheckEnds();
    void BeginRefresh();
    void BeginLoadMore();
    void UpdateIndicators();
    float EndOverpull() const;

    std::unique_ptr<ListAdapter> adapter;
    Direction direction = Direction::Vertical;
    int columns = 1;
    float spacing = 0;
    float columnSpacing = 0;
    bool columnSpacingSet = false;
    Padding padding;
    float overscan = 60;

    /// Every item's length along the list, and per line the longest of its items plus the spacing.
    std::vector<float> sizes;
    PrefixSums lines;
    std::vector<std::pair<int, float>> kindSizes;

    std::vector<std::unique_ptr<ViewHolder>> holders;
    std::vector<Pool> pools;
    /// The holders showing items, in item order, and the buffer the next pass builds into.
    std::vector<ViewHolder*> shown;
    std::vector<ViewHolder*> nextShown;
    /// Moves on whenever rows must be placed again.
    std::uint64_t layoutGeneration = 1;
    float appliedLength = -1;
    float appliedCross = -1;
    bool started = false;
    bool busy = false;
    bool resetAfterPass = false;
    int deferredResets = 0;

    struct Target {
        int index;
        float align;
    };
    std::optional<Target> scrollTarget;
    bool wantedGlide = false;
    float targetSpeed = 0;
    Vec2 trackedPosition;

    float pullThreshold = 100;
    float refreshGap = 80;
    float loadingGap = 80;
    float loadMoreDistance = 0;
    bool refreshing = false;
    bool loadingMore = false;
    /// Reaching the end asks for more once, until the end has moved away again.
    bool loadArmed = true;
    Ref<SceneObject> refreshIndicator;
    Ref<SceneObject> loadingIndicator;
    std::string refreshIndicatorName;
    std::string loadingIndicatorName;
};

}  // namespace Quenvar
