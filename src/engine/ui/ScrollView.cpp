/*
 * Moves a content rectangle inside a viewport in response to drags, the wheel and its own
 * momentum. Pointer events set the content's position directly; late in each frame the view lays
 * out what is marked, measures both rectangles in viewport units, springs back or glides when no
 * finger drags, and reports a change to listeners. The steps share the measured bounds, which have
 * to be refreshed after each move, and the velocity, which a drag builds up and the glide uses
 * once the finger lifts.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SmoothDamp.h"

namespace Quenvar {
namespace {

/// Speeds below this, in units a second, count as stopped.
constexpr float RestSpeed = 1;

float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

ScrollView::ScrollView() {
    WantUpdates(LateUpdatePhase);
}

void ScrollView::Awake() {
    RectTransform::Of(Object());
    EnsureClipping();
}

void ScrollView::SetPartNames(std::string newContentName, std::string newViewportName) {
    contentName = std::move(newContentName);
    viewportName = std::move(newViewportName);
}

void ScrollView::Start() {
    // A viewport or content set from code wins over the names, and an empty name turns the search
    // off.
    if (!viewport && !viewportName.empty())
        if (auto found = Object().Find(viewportName)) viewport = &RectTransform::Of(*found);
    if (!content && !contentName.empty())
        if (auto found = Object().Find(contentName)) content = &RectTransform::Of(*found);
    EnsureClipping();
}

void ScrollView::OnEnable() {
    EnsureClipping();
}

void ScrollView::OnDisable() {
    velocity = {};
    dragging = false;
    // No finger is -1, so a late end of the old drag is ignored.
    dragFinger = -1;
}

RectTransform& ScrollView::Viewport() const {
    if (auto view = viewport) return *view;
    return RectTransform::Of(Object());
}

void ScrollView::SetContent(Ref<RectTransform> rect) {
    content = rect;
    // Forces a report at the next late update, even if the new content has the same bounds and
    // position as the old.
    reported = false;
}

void ScrollView::SetViewport(Ref<RectTransform> rect) {
    viewport = rect;
    EnsureClipping();
}

void ScrollView::EnsureClipping() {
    // With no viewport set, the mask would go on the scroll view's own object, so this waits until
    // the view is live.
    if (!IsLive() && !viewport) return;
    SceneObject& view = Viewport().Object();
    if (!view.Get<RectMask>()) view.Add<RectMask>();
}

Vec2 ScrollView::ContentPosition() const {
    return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollView::SetContentSize(Vec2 size) {
    if (!content) return;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    UpdateBounds();
}

void ScrollView::EnsureLayout() {
    if (Layout::AnyDirty()) Layout::RebuildDirty();
}

void ScrollView::UpdateBounds() {
    RectTransform& view = Viewport();
    viewBounds = view.GetRect();
    if (!content) {
        contentBounds = {};
        return;
    }
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // Goes through interface space, so any scale or turn between content and viewport is part of
    // the measured bounds.
    for (Vec2 corner : content->WorldCorners()) {
        Vec2 local = view.Object().ToLocal(corner);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    Rect bounds = Rect::FromCorners(lo, hi);
    // Content smaller than the view counts as the view's size, spread about its pivot, so that it rests
    // where its pivot puts it rather than being pushed to an end.
    Vec2 pivot = content->Pivot();
    // Content 300 high with pivot 1 in a view of 400 has an excess of 100: its bounds reach 100
    // further down and its top stays put. The bounds are thus at least as large as the view on
    // both axes.
    for (int axis = 0; axis < 2; ++axis) {
        float viewSize = axis == 0 ? viewBounds.width : viewBounds.height;
        float size = axis == 0 ? bounds.width : bounds.height;
        float excess = viewSize - size;
        if (excess <= 0) continue;
        if (axis == 0) {
            bounds.x -= excess * pivot.x;
            bounds.width = viewSize;
        } else {
            bounds.y -= excess * pivot.y;
            bounds.height = viewSize;
        }
    }
    contentBounds = bounds;
}

// With a view from 0 to 300 and content from 0 to 500, a move of +20 would leave a gap at the
// left, so the offset is -20. As the content bounds are never smaller than the view, only one end
// of an axis can show a gap at a time.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 lo = contentBounds.Min() + delta, hi = contentBounds.Max() + delta;
    if (horizontal) {
        if (lo.x > viewBounds.x)
            offset.x = viewBounds.x - lo.x;
        else if (hi.x < viewBounds.x + viewBounds.width)
            offset.x = viewBounds.x + viewBounds.width - hi.x;
    }
    if (vertical) {
        if (hi.y < viewBounds.y + viewBounds.height)
            offset.y = viewBounds.y + viewBounds.height - hi.y;
        else if (lo.y > viewBounds.y)
            offset.y = viewBounds.y - lo.y;
    }
    return offset;
}

// Keeps the sign of `over` and approaches `viewSize` without reaching it: in a view of 400, a pull
// of 100 shows as about 48 and one of 1000 as about 232. An empty view gives 0, which also avoids
// dividing by zero.
float ScrollView::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// An axis that does not scroll keeps its present value, whatever the caller worked out for it. The
// bounds are measured again after a move because later steps compare against them.
void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    if (!content) return;
    Vec2 now = content->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollView::OnInitializePotentialDrag(PointerData&) {
    // A finger on a gliding list stops it, as on a phone.
    velocity = {};
}

void ScrollView::OnBeginDrag(PointerData& data) {
    // While one finger drags, a second one cannot take over.
    if (!IsLive() || !content || dragging) return;
    UpdateBounds();
    dragFinger = data.finger;
    pointerStartLocal = Viewport().ScreenToLocal(data.position);
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(PointerData& data) {
    if (!dragging || data.finger != dragFinger || !IsLive() || !content) return;
    Vec2 pointerDelta = Viewport().ScreenToLocal(data.position) - pointerStartLocal;
    // Measured from where the drag began rather than added up event by event, so the content
    // returns exactly with the finger after an overstretch.
    Vec2 position = contentStartPosition + pointerDelta;
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has already brought the content back to its end; this lets part of the pull show
    // again. Pulled 100 too far in a view of 400, the offset is -100 and the content ends about 48
    // past the end.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left alone, so the glide starts from the speed the drag built up.
void ScrollView::OnEndDrag(PointerData& data) {
    if (data.finger != dragFinger) return;
    dragging = false;
    dragFinger = -1;
}

void ScrollView::OnScroll(PointerData& data) {
    if (!IsLive() || !content) return;
    EnsureLayout();
    UpdateBounds();
    // The wheel turned away from the player shows what is above: the content moves down.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // A view that scrolls one way takes the stronger of the two wheel directions: a delta of (30,
    // -5) moves a vertical list by 30.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (dragging) return;
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Only the clamped kind is held at its ends here; an elastic view may overshoot and is sprung
    // back by StepMovement.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollView::StepMovement(float deltaTime) {
    if (!content || dragging || deltaTime <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (offset == Vec2{} && velocity == Vec2{}) return;
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Along(velocity, axis);
        // Each axis is handled by itself: one can spring back while the other still glides.
        if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
            float now = Along(position, axis);
            Along(position, axis) = SmoothDamp(now, now + Along(offset, axis), speed, elasticity,
                                               std::numeric_limits<float>::infinity(), deltaTime);
            if (std::abs(speed) < RestSpeed) speed = 0;
        } else if (inertia) {
            // Raising the rate to the frame's time makes the slowing independent of the frame
            // rate. At 0.135, a speed of 1000 falls to 135 after a second, however many frames
            // that took.
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < RestSpeed) speed = 0;
            Along(position, axis) += speed * deltaTime;
        } else {
            speed = 0;
        }
    }
    // The glide may have carried the content too far: with 20 units left and a step of 35, the
    // offset takes 15 back.
    if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - content->AnchoredPosition());
        position += offset;
    }
    SetContentAnchoredPosition(position);
}

// Has to run before NotifyIfChanged, which overwrites the previous position used here. The speed
// is blended in: at 60 frames a second each frame takes a sixth of the difference, so a finger
// moving at 600 gives 100 after the first. A finger held still lets the speed die away before the
// lift.
void ScrollView::TrackDragVelocity(float deltaTime) {
    if (!content || !dragging || !inertia || deltaTime <= 0) return;
    Vec2 measured = (content->AnchoredPosition() - previousPosition) / deltaTime;
    velocity = Lerp(velocity, measured, std::min(deltaTime * 10, 1.0f));
}

void ScrollView::NotifyIfChanged() {
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (reported && viewBounds == previousViewBounds && contentBounds == previousContentBounds &&
        position == previousPosition)
        return;
    // Stored before the listeners run, so if one of them moves the content, the next late update
    // sees a change and reports it.
    previousViewBounds = viewBounds;
    previousContentBounds = contentBounds;
    previousPosition = position;
    reported = true;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::LateUpdate(float) {
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    // Unscaled time is used in place of the parameter, so scrolling does not follow the game's
    // time scale.
    float deltaTime = Time::UnscaledDelta();
    StepMovement(deltaTime);
    TrackDragVelocity(deltaTime);
    NotifyIfChanged();
}

float ScrollView::HorizontalNormalizedPosition() {
    UpdateBounds();
    // Guards the division below when nothing is hidden. Otherwise, a view starting at 0 and 300
    // wide over content from -50 to 450 reads 50 / 200 = 0.25.
    if (contentBounds.width <= viewBounds.width + 1e-4f) return viewBounds.x > contentBounds.x ? 1.0f : 0.0f;
    return (viewBounds.x - contentBounds.x) / (contentBounds.width - viewBounds.width);
}

float ScrollView::VerticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds.height <= viewBounds.height + 1e-4f)
        return viewBounds.y > contentBounds.y ? 1.0f : 0.0f;
    return (viewBounds.y - contentBounds.y) / (contentBounds.height - viewBounds.height);
}

Vec2 ScrollView::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollView::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
    // For content 1000 high in a view from 0 to 400, 600 is hidden; a value of 1 wants the
    // content's bottom at -600, which puts its top at 400, level with the view's. The value is not
    // limited to 0 to 1.
    float wantedMin = Along(viewBounds.Min(), axis) - value * hidden;
    float move = wantedMin - Along(contentBounds.Min(), axis);
    if (std::abs(move) <= 0.01f) return;
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) += move;
    // Set directly rather than through SetContentAnchoredPosition, so this also moves an axis on
    // which scrolling is turned off, and a subclass's override is not called.
    content->SetAnchoredPosition(position);
    Along(velocity, axis) = 0;
    UpdateBounds();
}

}  // namespace Quenvar
