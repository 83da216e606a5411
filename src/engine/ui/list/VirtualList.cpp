/*
 * Shows a long run of items through a small set of reused row views, on top of the base scroll
 * view. Sizes read from the adapter are kept per item and summed per line, and positions are
 * worked out from those sums. A change notice captures an anchor, updates sizes and lines, moves
 * the content so the anchor holds, and runs UpdatePass, which recycles, binds and places rows for
 * the window in view. Changed() must follow whatever moves rows, because Place skips rows already
 * placed in the current layout generation. LateUpdate runs the same pass after each frame's
 * movement.
 */
#include "engine/ui/list/VirtualList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SmoothDamp.h"

namespace Quenvar {
namespace {

/// How long a glide to an item takes, roughly, in seconds.
constexpr float GlideTime = 0.2f;
/// A glide this close to its end is done, in the list's units.
constexpr float GlideDone = 0.5f;
/// Changes made from inside binds are read again once the binds are done, but not for ever: an adapter
/// whose every bind reports a change would otherwise never let the frame end.
constexpr int MaxDeferredResets = 2;
/// A pull shorter than this is the elastic edge settling, not a finger: it shows no refresh indicator.
constexpr float SettledPull = 0.5f;

float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// Marks the list busy for as long as it lives, exceptions included.
struct BusyScope {
    bool& busy;
    explicit BusyScope(bool& flag) : busy(flag) { busy = true; }
    // Clears the flag instead of restoring an earlier value, so scopes must not nest. Their
    // callers see to that: each one throws, returns or defers when `busy` is already set.
    ~BusyScope() { busy = false; }
};

}  // namespace

VirtualList::VirtualList() {
    SetHorizontal(false);
    SetVertical(true);
}

VirtualList::~VirtualList() = default;

void VirtualList::SetAdapter(std::unique_ptr<ListAdapter> newAdapter) {
    // Goes first, while the old adapter is still attached, because the shown rows are unbound
    // through it. The measured kind sizes go too, since the new adapter may use the same kind
    // numbers for other rows.
    DropHolders();
    kindSizes.clear();
    sizes.clear();
    lines.Clear();
    // A target asked for while the list was not ready is kept, so that it can still be honoured
    // once there are rows.
    if (Ready()) scrollTarget.reset();
    // The old adapter loses its pointer to the list before the assignment below destroys it.
    if (adapter) adapter->list = nullptr;
    adapter = std::move(newAdapter);
    if (adapter) adapter->list = this;
    if (!Ready()) return;
    // Back to offset 0 first; the reset then keeps the start edge, so the new items are seen from
    // their beginning.
    Jump(-ScrollOffset());
    ResetItems(Keep::StartEdge);
}

void VirtualList::Start() {
    ScrollView::Start();
    if (!content) {
        // A list made in code, or from a template that left the parts out: the rows go straight into the
        // view.
        auto made = SceneObject::Create("Content", Viewport().ObjectRef());
        SetContent(&RectTransform::Of(*made));
    }
    if (!refreshIndicator && !refreshIndicatorName.empty())
        SetRefreshIndicator(Object().Find(refreshIndicatorName));
    if (!loadingIndicator && !loadingIndicatorName.empty())
        SetLoadingIndicator(Object().Find(loadingIndicatorName));
    ConfigureContent();
    started = true;
    if (adapter) ResetItems(Keep::StartEdge);
    // A target that should not glide is jumped to now. One that should stays in `scrollTarget`,
    // and LateUpdate steps it from the next frame on. The local copy is needed because the target
    // is cleared before the call.
    if (auto wanted = scrollTarget; wanted && !wantedGlide) {
        scrollTarget.reset();
        ScrollToIndex(wanted->index, false, wanted->align);
    }
}

void VirtualList::OnDestroy() {
    // The rows went with the object, before this; a list removed on its own takes its rows with it.
    shown.clear();
    // The shown lists and pools hold plain pointers into `holders`, which owns the rows, so they
    // are emptied before it.
    nextShown.clear();
    pools.clear();
    holders.clear();
}

// Settings.

void VirtualList::SetDirection(Direction value) {
    if (value == direction) return;
    direction = value;
    SetVertical(direction == Direction::Vertical);
    SetHorizontal(direction == Direction::Horizontal);
    // Before the start there is nothing to turn round: Start configures the content for whatever
    // direction is set by then.
    if (!started || !content) return;
    // Rows were made and measured for the other axis.
    DropHolders();
    kindSizes.clear();
    // The old offset means nothing on the new axis. It is zeroed before ConfigureContent, which
    // reads the offset and writes it back.
    content->SetAnchoredPosition({});
    ConfigureContent();
    if (adapter) ResetItems(Keep::StartEdge);
}

void VirtualList::SetColumns(int value) {
    value = std::max(1, value);
    if (value == columns) return;
    columns = value;
    Relayout();
}

void VirtualList::SetSpacing(float value) {
    spacing = value;
    // Column spacing follows the line spacing until SetColumnSpacing is called once; after that
    // the two are separate.
    if (!columnSpacingSet) columnSpacing = value;
    Relayout();
}

void VirtualList::SetColumnSpacing(float value) {
    columnSpacing = value;
    columnSpacingSet = true;
    Relayout();
}

void VirtualList::SetPadding(Padding value) {
    padding = value;
    Relayout();
}

void VirtualList::SetOverscan(float value) {
    overscan = std::max(0.0f, value);
    Refresh();
}

void VirtualList::SetRefreshGap(float value) {
    refreshGap = std::max(0.0f, value);
    // The gap counts in LeadingSpace only during a refresh, so at other times there is nothing to
    // lay out again.
    if (refreshing) Relayout();
}

void VirtualList::SetLoadingGap(float value) {
    loadingGap = std::max(0.0f, value);
    if (loadingMore) Relayout();
}

void VirtualList::SetIndicatorNames(std::string refreshName, std::string loadingName) {
    // The names are looked up once, in Start, and only for an indicator that has not been set
    // directly by then.
    refreshIndicatorName = std::move(refreshName);
    loadingIndicatorName = std::move(loadingName);
}

void VirtualList::Relayout() {
    if (!Ready()) return;
    RebuildLines(0);
    Changed();
    UpdatePass();
}

// Geometry. Offsets run along the list from the content's start edge (its top, or its left).

float VirtualList::LeadingSpace() const {
    float edge = direction == Direction::Vertical ? padding.top : padding.left;
    return edge + (refreshing ? refreshGap : 0);
}

float VirtualList::TrailingSpace() const {
    float edge = direction == Direction::Vertical ? padding.bottom : padding.right;
    return edge + (loadingMore ? loadingGap : 0);
}

int VirtualList::LineCount() const {
    return int(lines.Count());
}

float VirtualList::LineStart(int line) const {
    // The clamp lets `line` equal the line count, which gives the place just after the last line
    // and its spacing.
    return LeadingSpace() + float(lines.Prefix(std::size_t(std::clamp(line, 0, LineCount()))));
}

float VirtualList::RowsLength() const {
    // Each line is stored with the spacing after it, so one spacing too many is taken off the
    // total. Three lines of 50 with spacing 10 sum to 180 and measure 170.
    return LineCount() > 0 ? float(lines.Total()) - spacing : 0;
}

float VirtualList::ContentLength() const {
    return LeadingSpace() + RowsLength() + TrailingSpace();
}

float VirtualList::CrossLength() const {
    return content ? Along(content->Size(), 1 - MainAxis()) : 0;
}

float VirtualList::CellLength() const {
    float edges =
        direction == Direction::Vertical ? padding.left + padding.right : padding.top + padding.bottom;
    // What the view leaves after the edges and the gaps between columns is shared equally: a width
    // of 400 with 20 of padding on each side, two columns and a gap of 10 gives (400 - 40 - 10) /
    // 2 = 175.
    float cells = CrossLength() - edges - columnSpacing * float(columns - 1);
    return std::max(0.0f, cells / float(columns));
}

float VirtualList::ViewLength() const {
    return Along(Viewport().Size(), MainAxis());
}

float VirtualList::ScrollOffset() const {
    if (!content) return 0;
    Vec2 position = content->AnchoredPosition();
    // Scrolling on moves the content up, where y grows, or left, where x shrinks; hence the two
    // signs. The offset is negative while the start is pulled into the view.
    return direction == Direction::Vertical ? position.y : -position.x;
}

void VirtualList::SetScrollOffset(float offset) {
    if (!content) return;
    scrollTarget.reset();
    StopMovement();
    // Jump does not clamp, so an offset outside the content's range is taken as given and left to
    // the scroll view's movement.
    Jump(offset - ScrollOffset());
    Refresh();
}

float VirtualList::PullDistance() const {
    return std::max(0.0f, -ScrollOffset());
}

float VirtualList::EndOverpull() const {
    // Content shorter than the view rests at the start, so its end edge is the view's.
    float view = ViewLength();
    // Positive only past the end. With content of 300 in a view of 500 the longer length counts,
    // so at rest this is 0 and not 200.
    return ScrollOffset() + view - std::max(ContentLength(), view);
}

std::pair<int, int> VirtualList::ItemsWithin(float from, float to) const {
    const std::pair<int, int> none{0, -1};
    int lineCount = LineCount();
    float lead = LeadingSpace();
    // The empty range is {0, -1}, so callers can test first <= last or simply loop over it.
    if (lineCount == 0 || to <= lead || to <= from) return none;
    // A line ends `spacing` before the next begins: the first line that reaches past `from`, and the last
    // that starts before `to`.
    int first = int(lines.CountWithin(double(from - lead + spacing)));
    int last = std::min(int(lines.CountWithin(double(to - lead), true)), lineCount - 1);
    if (first > last) return none;
    int count = ItemCount();
    // The last line may be partly filled, so its end is cut to the item count.
    return {first * columns, std::min((last + 1) * columns, count) - 1};
}

int VirtualList::FirstVisibleIndex() const {
    float offset = ScrollOffset();
    auto [first, last] = ItemsWithin(offset, offset + ViewLength());
    return first <= last ? first : -1;
}

int VirtualList::LastVisibleIndex() const {
    float offset = ScrollOffset();
    auto [first, last] = ItemsWithin(offset, offset + ViewLength());
    return first <= last ? last : -1;
}

ViewHolder* VirtualList::HolderAt(int index) const {
    // The binary search relies on `shown` being in ascending item order, which UpdatePass builds
    // and the change notices preserve.
    auto at = std::lower_bound(shown.begin(), shown.end(), index,
                               [](const ViewHolder* holder, int wanted) { return holder->index < wanted; });
    return at != shown.end() && (*at)->index == index ? *at : nullptr;
}

float VirtualList::ItemOffset(int index) const {
    if (index < 0 || index >= ItemCount()) return 0;
    return LineStart(index / columns);
}

float VirtualList::ItemSize(int index) const {
    if (index < 0 || index >= ItemCount()) return 0;
    return sizes[std::size_t(index)];
}

// Content and rows.

void VirtualList::ConfigureContent() {
    RectTransform& rect = *content;
    // Read before the anchors change and written back after, so configuring the content again does
    // not scroll it.
    float offset = ScrollOffset();
    rect.SetPivot({0, 1});
    if (direction == Direction::Vertical) {
        // Stretched across the view and pinned to the start edge: a size delta of 0 on the cross
        // axis makes the content as wide, or as high, as its parent, while ApplyContentLength sets
        // the other axis.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetSizeDelta({0, rect.SizeDelta().y});
        rect.SetAnchoredPosition({0, offset});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetSizeDelta({rect.SizeDelta().x, 0});
        rect.SetAnchoredPosition({-offset, 0});
    }
    // Kept in step, so that this move is not read as drag speed by TrackVelocity.
    trackedPosition = rect.AnchoredPosition();
    // Forgets what was last applied, so that the next pass sets the length again and takes up the
    // new cross size.
    appliedLength = -1;
    appliedCross = -1;
    ConfigureIndicator(refreshIndicator);
    ConfigureIndicator(loadingIndicator);
    Changed();
}

void VirtualList::ConfigureRow(ViewHolder& holder) const {
    RectTransform& rect = holder.Rect();
    // Placed by their top left corner within the content, whatever the template said.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
}

void VirtualList::ApplyContentLength() {
    float length = ContentLength();
    // Resizing only on a real change keeps the every-frame call from LateUpdate cheap. The bounds
    // depend on the length, so they are brought up to date with it.
    if (length != appliedLength) {
        appliedLength = length;
        content->SetSizeWithCurrentAnchors(direction == Direction::Vertical ? RectTransform::Axis::Vertical
                                                                            : RectTransform::Axis::Horizontal,
                                           length);
        UpdateBounds();
    }
    float cross = CrossLength();
    if (cross != appliedCross) {
        // Cells are as wide as the view shares out.
        appliedCross = cross;
        Changed();
    }
}

void VirtualList::Changed() {
    ++layoutGeneration;
}

float VirtualList::KindSize(int kind) {
    for (auto& [known, size] : kindSizes)
        if (known == kind) return size;
    // Make the kind's first row now, which measures it, and keep it for the first item that needs it.
    ViewHolder* holder = Take(kind);
    holder->Root().SetActive(false);
    PoolFor(kind).waiting.push_back(holder);
    for (auto& [known, size] : kindSizes)
        if (known == kind) return size;
    return 0;
}

float VirtualList::MeasureItem(int index) {
    float size = adapter->SizeOf(index);
    // A negative size from the adapter means that the item is as long as its kind's template row.
    if (size < 0) size = KindSize(adapter->KindOf(index));
    return std::max(0.0f, size);
}

void VirtualList::RebuildLines(int fromLine) {
    int count = ItemCount();
    // Rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 lines.
    int lineCount = (count + columns - 1) / columns;
    // Lines before `fromLine` are copied from the old sums, so they must exist there and still fit
    // the new count. `sizes` has to hold the new items already.
    fromLine = std::clamp(fromLine, 0, std::min(lineCount, LineCount()));
    std::vector<double> values(std::size_t(lineCount), 0.0);
    for (int line = 0; line < fromLine; ++line) values[std::size_t(line)] = lines.Value(std::size_t(line));
    for (int line = fromLine; line < lineCount; ++line) {
        float longest = 0;
        for (int i = line * columns; i < std::min((line + 1) * columns, count); ++i)
            longest = std::max(longest, sizes[std::size_t(i)]);
        values[std::size_t(line)] = double(longest + spacing);
    }
    lines.Assign(std::move(values));
}

void VirtualList::UpdateLine(int line) {
    float longest = 0;
    for (int i = line * columns; i < std::min((line + 1) * columns, ItemCount()); ++i)
        longest = std::max(longest, sizes[std::size_t(i)]);
    // Changes one line without a rebuild, which is right only while the number of lines stays the
    // same.
    lines.Set(std::size_t(line), double(longest + spacing));
}

VirtualList::Pool& VirtualList::PoolFor(int kind) {
    for (Pool& pool : pools)
        if (pool.kind == kind) return pool;
    pools.push_back({kind, {}});
    return pools.back();
}

ViewHolder* VirtualList::Take(int kind) {
    Pool& pool = PoolFor(kind);
    if (!pool.waiting.empty()) {
        ViewHolder* holder = pool.waiting.back();
        pool.waiting.pop_back();
        holder->Root().SetActive(true);
        return holder;
    }
    std::unique_ptr<ViewHolder> made = adapter->CreateHolder(kind, content->Object());
    // A missing row stops here, before anything is recorded for it, so `holders` and the kind
    // sizes never refer to a row that does not exist.
    if (!made || !made->root)
        throw std::logic_error(fmt::format("the list's adapter made no row for kind {}", kind));
    SceneObject& root = made->Root();
    // The row must be a direct child of the content, because ConfigureRow and Place position it
    // relative to its parent.
    if (root.Parent().Get() != &content->Object()) root.SetParent(&content->Object());
    root.SetActive(true);
    made->kind = kind;
    // Measured once for each kind, on its first row. A template with no preferred length gives the
    // length of its rectangle instead.
    if (std::none_of(kindSizes.begin(), kindSizes.end(),
                     [kind](auto& known) { return known.first == kind; })) {
        // The template's own length along the list, before the list takes over its placing.
        RectTransform& rect = made->Rect();
        Layout::ForceRebuild(rect);
        float preferred = Layout::Of(root, direction == Direction::Vertical ? RectTransform::Axis::Vertical
                                                                            : RectTransform::Axis::Horizontal)
                              .preferred;
        kindSizes.push_back({kind, preferred > 0 ? preferred : Along(rect.Size(), MainAxis())});
    }
    ConfigureRow(*made);
    // Owned here until all rows are dropped. A recycled row only moves to a pool, so the plain
    // pointers elsewhere stay valid.
    holders.push_back(std::move(made));
    return holders.back().get();
}

void VirtualList::Recycle(ViewHolder& holder) {
    // Unbind runs while the holder still has its index, so the adapter can tell which item it is
    // letting go of.
    if (holder.index >= 0) Contain("list row", [&] { adapter->Unbind(holder); });
    holder.index = -1;
    // Ends the tickets taken during the old bind, so late callbacks wrapped in WhileBound do
    // nothing. The caller has to take the holder out of `shown` itself.
    ++holder.generation;
    holder.stale = false;
    if (auto root = holder.root) root->SetActive(false);
    PoolFor(holder.kind).waiting.push_back(&holder);
}

void VirtualList::Bind(ViewHolder& holder, int index) {
    holder.index = index;
    // Moved on before the adapter's Bind, so that tickets taken inside it belong to this bind. A
    // stale row is bound again without an Unbind, and this is what ends its earlier tickets.
    ++holder.generation;
    holder.stale = false;
    // Makes Place run even if the layout has not changed, since the row may now stand for another
    // item.
    holder.placed = 0;
    Contain("list row", [&] { adapter->Bind(holder, index); });
    Place(holder);
}

void VirtualList::Place(ViewHolder& holder) {
    if (holder.placed == layoutGeneration || !holder.root) return;
    holder.placed = layoutGeneration;
    int line = holder.index / columns, column = holder.index % columns;
    float along = LineStart(line);
    float length = sizes[std::size_t(holder.index)];
    float cell = CellLength();
    float crossEdge = direction == Direction::Vertical ? padding.left : padding.top;
    float across = crossEdge + float(column) * (cell + columnSpacing);
    RectTransform& rect = holder.Rect();
    if (direction == Direction::Vertical) {
        rect.SetSizeDelta({cell, length});
        // Rows hang from the content's top left corner and y grows upwards, so distances down the
        // list are negative.
        rect.SetAnchoredPosition({across, -along});
    } else {
        rect.SetSizeDelta({length, cell});
        rect.SetAnchoredPosition({along, -across});
    }
}

void VirtualList::DropHolders() {
    if (busy)
        throw std::logic_error("a list's adapter or direction cannot change while its rows are being bound");
    if (adapter) {
        // A notice sent by the adapter from inside an Unbind is deferred, and cannot change
        // `shown` while this loop walks it.
        BusyScope scope(busy);
        for (ViewHolder* holder : shown) Contain("list row", [&] { adapter->Unbind(*holder); });
    }
    shown.clear();
    nextShown.clear();
    pools.clear();
    holders.clear();
}

void VirtualList::UpdatePass() {
    // The `busy` test also stops a bind that calls Refresh or a setter from starting a second pass
    // inside this one.
    if (!Ready() || busy) return;
    {
        BusyScope scope(busy);
        // Comes before the rows: a new cross size moves the layout generation on, and Place must
        // see that in this same pass.
        ApplyContentLength();
        float offset = ScrollOffset();
        // The window reaches past the view by the overscan at both ends, so rows are bound before
        // they scroll into sight.
        auto [first, last] = ItemsWithin(offset - overscan, offset + ViewLength() + overscan);
        // An adapter whose items went without a word is not asked about items it no longer has.
        last = std::min(last, adapter->ItemCount() - 1);

        // Rows that left the window wait to be reused; those that stay keep their place in order.
        std::size_t kept = 0;
        for (ViewHolder* holder : shown) {
            if (holder->index < first || holder->index > last)
                Recycle(*holder);
            else
                shown[kept++] = holder;
        }
        shown.resize(kept);

        nextShown.clear();
        std::size_t next = 0;
        for (int index = first; index <= last; ++index) {
            ViewHolder* holder = nullptr;
            // Both sequences ascend and `shown` now lies within the window, so one cursor is
            // enough to pair them.
            if (next < shown.size() && shown[next]->index == index) holder = shown[next++];
            int kind = adapter->KindOf(index);
            // A changed item may now need another kind of row, and a holder serves only the kind
            // it was made for.
            if (holder && holder->kind != kind) {
                Recycle(*holder);
                holder = nullptr;
            }
            if (!holder) {
                Contain("list row", [&] {
                    ViewHolder* taken = Take(kind);
                    Bind(*taken, index);
                    // Set last, so that if making the row fails and control returns, `holder` is
                    // still null and the item is left out of this pass.
                    holder = taken;
                });
                if (!holder) continue;
            } else if (holder->stale) {
                Bind(*holder, index);
            } else {
                Place(*holder);
            }
            nextShown.push_back(holder);
        }
        // Swapping hands the old vector's storage to the next pass instead of allocating again.
        shown.swap(nextShown);
        UpdateIndicators();
    }
    // Runs after the scope above has closed; with `busy` still set, ResetItems would only defer
    // itself again.
    if (resetAfterPass) {
        resetAfterPass = false;
        // Each reset runs a pass inside this one, so the counter is the nesting depth: after the
        // first pass and two resets, a further request is logged and dropped.
        if (deferredResets >= MaxDeferredResets) {
            Log::Warning("a list's binds keep changing its items; the rows may show old data");
            return;
        }
        ++deferredResets;
        ResetItems(Keep::Rows);
        --deferredResets;
    }
}

void VirtualList::Refresh() {
    UpdatePass();
}

bool VirtualList::DeferWhileBusy() {
    if (!busy) return false;
    // Several notices during one pass fold into a single full reset that keeps the rows in place;
    // their own ranges and `keep` are not remembered.
    resetAfterPass = true;
    return true;
}

// Changes.

VirtualList::Anchor VirtualList::CaptureAnchor(Keep keep) const {
    Anchor anchor{keep};
    // Must be taken before sizes and lines change, since the offsets here are measured against the
    // old layout.
    anchor.offset = ScrollOffset();
    anchor.fromEnd = ContentLength() - anchor.offset;
    if (keep != Keep::Rows) return anchor;
    anchor.index = anchor.offset > 0 ? FirstVisibleIndex() : -1;
    // At the start (or pulled past it) the start stays, so that what arrives at the top is seen.
    if (anchor.index < 0)
        anchor.keep = Keep::StartEdge;
    else
        anchor.intoRow = anchor.offset - LineStart(anchor.index / columns);
    return anchor;
}

template <class Map>
void VirtualList::RestoreAnchor(const Anchor& anchor, Map mapIndex) {
    float target = ScrollOffset();
    switch (anchor.keep) {
        // The offset is already counted from the start edge, so leaving it alone keeps that edge
        // in place.
        case Keep::StartEdge: return;
        // With content of 1000 at offset 600, 400 lies between the offset and the end; once the
        // content has grown to 1200, the offset becomes 800.
        case Keep::EndEdge: target = ContentLength() - anchor.fromEnd; break;
        case Keep::Rows: {
            int count = ItemCount();
            if (count == 0) return;
            // `mapIndex` turns the old index into the new one. The clamp covers an anchor that was
            // among the last items and is gone.
            int index = std::clamp(mapIndex(anchor.index), 0, count - 1);
            target = LineStart(index / columns) + anchor.intoRow;
            break;
        }
    }
    Jump(target - ScrollOffset());
}

void VirtualList::Jump(float delta) {
    if (!content || delta == 0) return;
    Vec2 move = direction == Direction::Vertical ? Vec2{0, delta} : Vec2{-delta, 0};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    // The drag's start and the tracked position shift by the same amount, so a jump in the middle
    // of a drag neither snaps back nor counts as speed.
    contentStartPosition += move;
    trackedPosition += move;
    UpdateBounds();
}

void VirtualList::ResetItems(Keep keep) {
    if (!Ready() || DeferWhileBusy()) return;
    Anchor anchor = CaptureAnchor(keep);
    int count = std::max(0, adapter->ItemCount());
    // Measured aside first, so that an adapter that throws leaves the list as it was.
    std::vector<float> measured(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) measured[std::size_t(i)] = MeasureItem(i);
    sizes = std::move(measured);
    RebuildLines(0);
    // Shown rows keep their holders but are bound again in the pass, as their items may hold new
    // data under the same index.
    for (ViewHolder* holder : shown) holder->stale = true;
    Changed();
    // Lets CheckEnds ask for more again even if the list never left its end, as after a reload
    // with few items.
    loadArmed = true;
    RestoreAnchor(anchor, [](int index) { return index; });
    UpdatePass();
    onItemCountChanged.Invoke(ItemCount());
}

void VirtualList::NotifyItemsInserted(int index, int count, Keep keep) {
    if (!Ready() || count <= 0 || DeferWhileBusy()) return;
    int before = ItemCount();
    // Here ItemCount() is the list's own count from before the change. If the adapter does not
    // hold exactly `count` more, the indices cannot be trusted and everything is read again.
    if (index < 0 || index > before || adapter->ItemCount() != before + count) {
        Log::Warning(
            "a list was told of {} items inserted at {} into {}, but its adapter has {}; "
            "reading them all again",
            count, index, before, adapter->ItemCount());
        return ResetItems(keep);
    }
    Anchor anchor = CaptureAnchor(keep);
    std::vector<float> measured(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) measured[std::size_t(i)] = MeasureItem(index + i);
    sizes.insert(sizes.begin() + index, measured.begin(), measured.end());
    for (ViewHolder* holder : shown)
        if (holder->index >= index) holder->index += count;
    // Lines before the insertion are untouched, but from there on items can move to other columns,
    // so every later line is summed again.
    RebuildLines(index / columns);
    Changed();
    // Inserting 2 items at 10 turns an anchor on item 10 into 12, so the new rows arrive before
    // the row being looked at.
    RestoreAnchor(anchor, [index, count](int i) { return i >= index ? i + count : i; });
    UpdatePass();
    onItemCountChanged.Invoke(ItemCount());
}

void VirtualList::NotifyItemsRemoved(int index, int count, Keep keep) {
    if (!Ready() || count <= 0 || DeferWhileBusy()) return;
    int before = ItemCount();
    if (index < 0 || index + count > before || adapter->ItemCount() != before - count) {
        Log::Warning(
            "a list was told of {} items removed at {} from {}, but its adapter has {}; "
            "reading them all again",
            count, index, before, adapter->ItemCount());
        return ResetItems(keep);
    }
    Anchor anchor = CaptureAnchor(keep);
    {
        // Whatever the adapter's unbinds change waits until the rows are in order again.
        BusyScope scope(busy);
        for (ViewHolder* holder : shown) {
            if (holder->index >= index + count)
                holder->index -= count;
            else if (holder->index >= index)
                Recycle(*holder);
        }
    }
    // Recycle left the removed rows with index -1; they are in the pools now and must leave
    // `shown` before the pass.
    std::erase_if(shown, [](const ViewHolder* holder) { return holder->index < 0; });
    sizes.erase(sizes.begin() + index, sizes.begin() + index + count);
    RebuildLines(index / columns);
    Changed();
    // Rows below a removed anchor close up under the view.
    RestoreAnchor(anchor,
                  [index, count](int i) { return i >= index + count ? i - count : std::min(i, index); });
    UpdatePass();
    onItemCountChanged.Invoke(ItemCount());
}

void VirtualList::NotifyItemsChanged(int index, int count) {
    if (!Ready() || DeferWhileBusy()) return;
    // Added in 64 bits, so a huge `count` cannot overflow. The end is worked out before `index` is
    // raised to 0: index -2 with count 5 means items 0 to 2.
    int end = int(std::min<long long>(static_cast<long long>(index) + count, ItemCount()));
    index = std::max(index, 0);
    if (index >= end) return;
    if (adapter->ItemCount() != ItemCount()) return ResetItems(Keep::Rows);
    Anchor anchor = CaptureAnchor(Keep::Rows);
    std::vector<float> measured(static_cast<std::size_t>(end - index));
    for (int i = index; i < end; ++i) measured[std::size_t(i - index)] = MeasureItem(i);
    bool lengthChanged = false;
    for (int i = index; i < end; ++i) {
        float& size = sizes[std::size_t(i)];
        lengthChanged = lengthChanged || size != measured[std::size_t(i - index)];
        size = measured[std::size_t(i - index)];
    }
    // Equal sizes leave the sums and positions valid, so only the binds are redone. Otherwise just
    // the touched lines are updated, as the number of lines is the same.
    if (lengthChanged) {
        for (int line = index / columns; line <= (end - 1) / columns; ++line) UpdateLine(line);
        Changed();
        RestoreAnchor(anchor, [](int i) { return i; });
    }
    for (ViewHolder* holder : shown)
        if (holder->index >= index && holder->index < end) holder->stale = true;
    UpdatePass();
}

// Scrolling to an item.

float VirtualList::TargetOffset(int index, float align) const {
    float view = ViewLength();
    // `align` 0 puts the item at the view's start, 1 at its end. An item of 100 at 900 in a view
    // of 500 gives 900, 700 for 0.5, and 500 for 1.
    float target = ItemOffset(index) - align * (view - ItemSize(index));
    return std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - view));
}

void VirtualList::ScrollToIndex(int index, bool animated, float align) {
    if (!Ready()) {
        // Before the list starts: it goes there once it has its rows.
        scrollTarget = Target{index, align};
        wantedGlide = animated;
        return;
    }
    if (ItemCount() == 0) return;
    // Indices out of range go to the nearest item instead of failing.
    index = std::clamp(index, 0, ItemCount() - 1);
    StopMovement();
    if (animated) {
        scrollTarget = Target{index, align};
        wantedGlide = true;
        // The glide starts from rest, even if an earlier one was still under way.
        targetSpeed = 0;
        return;
    }
    scrollTarget.reset();
    Jump(TargetOffset(index, align) - ScrollOffset());
    UpdatePass();
}

void VirtualList::StepScrollTarget(float deltaTime) {
    if (ItemCount() == 0) {
        scrollTarget.reset();
        return;
    }
    // The target is worked out afresh each frame, so items that come and go meanwhile are allowed for.
    int index = std::clamp(scrollTarget->index, 0, ItemCount() - 1);
    float target = TargetOffset(index, scrollTarget->align);
    float now = ScrollOffset();
    // Keeps leftover scroll speed from carrying the content on once the glide has ended.
    velocity = {};
    float next =
        SmoothDamp(now, target, targetSpeed, GlideTime, std::numeric_limits<float>::infinity(), deltaTime);
    // Snaps the last bit, so the glide lands exactly on its target and ends, instead of creeping
    // towards it.
    if (std::abs(target - next) < GlideDone) {
        next = target;
        scrollTarget.reset();
        targetSpeed = 0;
    }
    Jump(next - now);
}

// Frames and pointers.

void VirtualList::TrackVelocity(float deltaTime) {
    Vec2 now = content->AnchoredPosition();
    // As the scroll view does, but measured from where this list last left the content, so that the
    // jumps made to keep rows still while items change do not count as the finger's speed.
    if (dragging && inertia && deltaTime > 0) {
        Vec2 measured = (now - trackedPosition) / deltaTime;
        // Blends towards the newest speed by ten times the frame time: at 0.02 s the weight is
        // 0.2, so 100 meeting a measured 600 becomes 200.
        velocity = Lerp(velocity, measured, std::min(deltaTime * 10, 1.0f));
    }
    trackedPosition = now;
}

void VirtualList::LateUpdate(float) {
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    // Unscaled time keeps the list moving while game time is slowed or stopped.
    float deltaTime = Time::UnscaledDelta();
    if (scrollTarget && started && !dragging && deltaTime > 0)
        StepScrollTarget(deltaTime);
    else
        StepMovement(deltaTime);
    TrackVelocity(deltaTime);
    // After the movement, so the frame shows rows for the position it ends at; the ends are then
    // checked against the content length this pass applied.
    UpdatePass();
    CheckEnds();
    NotifyIfChanged();
}

void VirtualList::OnBeginDrag(PointerData& data) {
    // The finger wins over a glide in progress, as the wheel does in OnScroll.
    scrollTarget.reset();
    ScrollView::OnBeginDrag(data);
}

void VirtualList::OnScroll(PointerData& data) {
    scrollTarget.reset();
    ScrollView::OnScroll(data);
}

void VirtualList::OnEndDrag(PointerData& data) {
    // Read before the base class handles the release, which may clear the drag state.
    bool ours = dragging && data.finger == dragFinger;
    ScrollView::OnEndDrag(data);
    if (!ours || !Ready()) return;
    // Letting go of a pull past an end: the start refreshes, the end asks for more.
    if (!refreshing && onRefresh.Count() > 0 && PullDistance() >= pullThreshold)
        BeginRefresh();
    else if (CanLoadMore() && EndOverpull() >= pullThreshold)
        BeginLoadMore();
}

bool VirtualList::CanLoadMore() const {
    return !loadingMore && !refreshing && onLoadMore.Count() > 0 && ItemCount() > 0;
}

void VirtualList::CheckEnds() {
    if (!Ready()) return;
    if (CanLoadMore()) {
        float toEnd = ContentLength() - (ScrollOffset() + ViewLength());
        // One request for each approach to the end. With content of 1000, a view of 400 and an
        // offset of 500, 100 is left; a distance of 150 asks once, then not again until more than
        // 150 lies ahead or the items are reset.
        if (toEnd > loadMoreDistance) {
            loadArmed = true;
        } else if (loadArmed) {
            loadArmed = false;
            BeginLoadMore();
        }
    }
    UpdateIndicators();
}

void VirtualList::BeginRefresh() {
    refreshing = true;
    Changed();
    // The gap opens where the pull already is, so the rows stay put and then settle below it.
    Jump(refreshGap);
    UpdatePass();
    // Invoked last, with the list already consistent, so a listener may call EndRefresh straight
    // away.
    onRefresh.Invoke();
}

void VirtualList::EndRefresh() {
    if (!refreshing) return;
    refreshing = false;
    Changed();
    // The rows stay where they are and the elastic edge closes the gap.
    Jump(-refreshGap);
    UpdatePass();
}

void VirtualList::BeginLoadMore() {
    // Set before the listeners run, so CanLoadMore refuses a second request until EndLoadMore. The
    // gap opens after the rows, so no jump is needed.
    loadingMore = true;
    Changed();
    UpdatePass();
    onLoadMore.Invoke();
}

void VirtualList::EndLoadMore() {
    if (!loadingMore) return;
    loadingMore = false;
    Changed();
    UpdatePass();
}

// Indicators.

void VirtualList::SetRefreshIndicator(Ref<SceneObject> object) {
    refreshIndicator = object;
    ConfigureIndicator(refreshIndicator);
    UpdateIndicators();
}

void VirtualList::SetLoadingIndicator(Ref<SceneObject> object) {
    loadingIndicator = object;
    ConfigureIndicator(loadingIndicator);
    UpdateIndicators();
}

bool VirtualList::InContent(const Ref<SceneObject>& object) const {
    return object && content && object->Parent().Get() == &content->Object();
}

void VirtualList::ConfigureIndicator(const Ref<SceneObject>& object) {
    // An indicator outside the content keeps its own placing and is only shown and hidden.
    if (!InContent(object)) return;
    RectTransform& rect = RectTransform::Of(*object);
    // Anchored to the middle of the content's start edge, with its pivot at its centre, so
    // UpdateIndicators gives the distance from that edge to the indicator's centre.
    Vec2 anchor = direction == Direction::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
}

void VirtualList::UpdateIndicators() {
    auto place = [this](SceneObject& object, float along) {
        RectTransform::Of(object).SetAnchoredPosition(direction == Direction::Vertical ? Vec2{0, -along}
                                                                                       : Vec2{along, 0});
    };
    if (auto indicator = refreshIndicator) {
        bool show = refreshing || (PullDistance() > SettledPull && onRefresh.Count() > 0);
        indicator->SetActive(show);
        // In the middle of the gap, which is pulled into view before it opens.
        if (show && InContent(indicator)) place(*indicator, LeadingSpace() - refreshGap / 2);
    }
    if (auto indicator = loadingIndicator) {
        indicator->SetActive(loadingMore);
        if (loadingMore && InContent(indicator))
            place(*indicator, LeadingSpace() + RowsLength() + loadingGap / 2);
    }
}

}  // namespace Quenvar
