/*
 * Works out rectangles lazily from anchors, pivot, size delta and anchored position. Setters
 * change those inputs, move a shared generation on and resolve at once; readers resolve on demand,
 * parents before children, and skip the work while the generation stands still. Resolving writes
 * the object's local position, and a position that differs from the last one written is read back
 * as a move made by someone else. Size changes are passed on to the layout system.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"

namespace Quenvar {
namespace {

/// Moves on whenever any rectangle's inputs change (and once a frame, for changes that rectangles are not
/// told of, such as a new parent). A rectangle checked in the current generation is up to date.
std::uint64_t generation = 1;

}  // namespace

void RectTransform::Invalidate() {
    ++generation;
}

// Only the exact type matches, so a class derived from RectTransform would not be found here. An
// expired component counts as absent, and Of then adds a fresh one.
RectTransform* RectTransform::On(const SceneObject& object) {
    // An exact type test is a pointer comparison; a dynamic cast through the component hierarchy is not.
    for (auto& component : object.Components())
        if (typeid(*component) == typeid(RectTransform) && !component->IsExpired())
            return static_cast<RectTransform*>(component.get());
    return nullptr;
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* found = On(object)) return *found;
    return *object.Add<RectTransform>();
}

const RectTransform::Parts& RectTransform::UiParts() const {
    const auto& components = Object().Components();
    const Component* last = components.empty() ? nullptr : components.back().get();
    if (components.size() == partsCount && last == partsLast) return parts;
    partsCount = components.size();
    partsLast = last;
    parts = {};
    // A second component of the same kind takes over the slot and clears `single`, so the slots
    // then hold only the later one.
    auto take = [this](auto*& slot, auto* found) {
        if (!found) return;
        if (slot) parts.single = false;
        slot = found;
    };
    for (auto& component : components) {
        Component* c = component.get();
        take(parts.graphic, dynamic_cast<Graphic*>(c));
        take(parts.group, dynamic_cast<CanvasGroup*>(c));
        take(parts.mask, dynamic_cast<RectMask*>(c));
        take(parts.canvas, dynamic_cast<Canvas*>(c));
    }
    return parts;
}

void RectTransform::OnEnable() {
    Invalidate();
    // A child coming or going changes the layout of a group above it.
    if (auto parent = Object().Parent()) Layout::MarkDirty(*parent);
}

void RectTransform::OnDisable() {
    Invalidate();
    if (auto parent = Object().Parent()) Layout::MarkDirty(*parent);
}

// Turns an outside move into an anchored position. With reference (50, 50) and anchored (10, 0)
// the rectangle wrote (60, 50); if a tween has since put the object at (80, 50), the anchored
// position becomes (30, 0). Before the first write there is nothing to compare with.
void RectTransform::SyncFromObject() const {
    if (!written) return;
    Vec2 now = Object().LocalPosition().XY();
    if (now != *written) {
        anchoredPosition = now - anchorReference;
        written = now;
    }
}

void RectTransform::Resolve() const {
    SceneObject& object = Object();
    const SceneObject* parent = object.Parent().Get();
    // The parent is compared as well, because a new parent does not move the generation on by
    // itself.
    if (checkedGeneration == generation && parent == parentSeen) return;
    checkedGeneration = generation;
    parentSeen = parent;
    Rect parentRect;
    if (!rootSize && parent) {
        if (RectTransform* parentRt = On(*parent)) {
            parentRt->Resolve();
            parentRect = parentRt->rect;
        }
    }
    // Must come before `anchorReference` is replaced below: an outside move is measured from the
    // reference that was in force when the position was written.
    SyncFromObject();

    Vec2 size;
    if (rootSize) {
        size = *rootSize;
    } else {
        // In a parent of 200 by 100 with a centred pivot, anchors 0 to 1 give lo (-100, -50) and
        // hi (100, 50). A size delta of (-20, 0) then makes the size (180, 100), and a centred
        // pivot puts the reference at (0, 0).
        Vec2 lo = parentRect.Min() + parentRect.Size() * anchorMin;
        Vec2 hi = parentRect.Min() + parentRect.Size() * anchorMax;
        size = hi - lo + sizeDelta;
        Vec2 reference = lo + (hi - lo) * pivot;
        if (!anchoredSet) {
            // Made in code after the object was placed: keep it where it is.
            anchoredPosition = object.LocalPosition().XY() - reference;
            anchoredSet = true;
        }
        anchorReference = reference;
        Vec2 position = reference + anchoredPosition;
        Vec3 local = object.LocalPosition();
        if (local.XY() != position) object.SetLocalPosition({position, local.z});
        // Recorded even when the object already stood there, as the baseline for noticing the next
        // outside move.
        written = position;
    }
    Rect now{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (now != rect) {
        bool resized = now.Size() != rect.Size();
        rect = now;
        // Rectangles below were worked out from the old one: have them look again.
        Invalidate();
        // Takes on the generation it has just started, so this rectangle counts as checked while
        // the others look again.
        checkedGeneration = generation;
        if (resized) Layout::MarkSizeChanged(object);
    }
}

// Resolves straight away, so the object's local position is already right when a setter returns.
void RectTransform::Changed(bool sizeChanged) {
    Invalidate();
    Resolve();
    if (sizeChanged)
        if (auto parent = Object().Parent()) Layout::MarkDirty(*parent);
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncFromObject();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAnchors(value, anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    SetAnchors(anchorMin, value);
}

// Anchored position and size delta stay as they are, so the rectangle itself changes: 100 wide on
// point anchors becomes 300 wide when they are spread over a parent of 200.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    SyncFromObject();
    anchorMin = min;
    anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot) return;
    SyncFromObject();
    pivot = value;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta) return;
    // Takes in any outside move first, as the other setters do. Otherwise the sync inside Resolve
    // would find it later and overwrite an anchored position set in between.
    SyncFromObject();
    sizeDelta = value;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    SyncFromObject();
    // Set before the comparison, so that even a value equal to the current one counts as chosen
    // and the first resolve does not replace it with the object's place.
    anchoredSet = true;
    if (value == anchoredPosition) return;
    anchoredPosition = value;
    Changed(false);
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta * (Vec2{1, 1} - pivot);
}

// Moves the lower-left corner and leaves the upper-right one. With size delta 100, pivot 0.5 and
// anchored 0, the offsets are -50 and 50; setting the minimum to -30 gives size delta 80 and
// anchored 10, so the maximum is still 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 offset = value - OffsetMin();
    SyncFromObject();
    anchoredSet = true;
    sizeDelta -= offset;
    anchoredPosition += offset * (Vec2{1, 1} - pivot);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 offset = value - OffsetMax();
    SyncFromObject();
    anchoredSet = true;
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
    Changed(true);
}

Rect RectTransform::GetRect() const {
    Resolve();
    return rect;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Resolve();
    // The span between the anchors is the rectangle's size less what the size delta adds.
    Vec2 span = rect.Size() - sizeDelta;
    // Stretched over a parent of 200 with size delta -20, the rectangle is 180 and the span 200;
    // asking for 150 gives a size delta of -50.
    Vec2 delta = sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - span.x;
    else
        delta.y = size - span.y;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    SyncFromObject();
    anchoredSet = true;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // From the right edge with inset 10, size 40 and pivot 0.5 this gives -30, which puts the
        // rectangle's right side at -10.
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
    Changed(true);
}

void RectTransform::Fill() {
    SyncFromObject();
    anchoredSet = true;
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    Changed(true);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const SceneObject& object = Object();
    return {object.ToWorld(r.Min()), object.ToWorld({r.x, r.y + r.height}), object.ToWorld(r.Max()),
            object.ToWorld({r.x + r.width, r.y})};
}

// Any corner can be the outermost once the object is turned, so all four are compared.
Rect RectTransform::WorldRect() const {
    auto corners = WorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromCorners(lo, hi);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Resolve();
    return Object().ToLocal(screenPoint);
}

void RectTransform::SetRootSize(std::optional<Vec2> size) {
    if (size == rootSize) return;
    rootSize = size;
    // Nothing is resolved here; the new size takes effect when the rectangle is next read.
    Invalidate();
}

}  // namespace Quenvar
