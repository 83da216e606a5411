/*
 * Keeps a number within a range, mirrors it in the anchors of a fill and a handle, and sets it
 * from the finger's place on the track. Presses and drags go through FollowPointer to
 * SetNormalizedValue and SetValue, which clamps, redraws and then notifies. The parts may be
 * missing at any time: drawing skips those not found.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace Quenvar {

Slider::Slider() = default;

void Slider::SetPartNames(std::string newFillName, std::string newHandleName) {
    fillName = std::move(newFillName);
    handleName = std::move(newHandleName);
}

void Slider::Start() {
    if (!fillRect && !fillName.empty())
        if (auto found = Object().Find(fillName)) fillRect = &RectTransform::Of(*found);
    if (!handleRect && !handleName.empty())
        if (auto found = Object().Find(handleName)) handleRect = &RectTransform::Of(*found);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The bounds are sorted because std::clamp needs low before high, so a range given as 10 to 0
    // still works.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue, bool notify) {
    newValue = Clamp(newValue);
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
    // SetValue returns early when the value still fits, yet its fraction may have moved: 5 in 0 to
    // 10 is 0.5, but in 0 to 20 it is 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction, bool notify) {
    SetValue(Lerp(minValue, maxValue, std::clamp(fraction, 0.0f, 1.0f)), notify);
}

void Slider::SetDirection(Direction value) {
    direction = value;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Horizontal() ? 0 : 1;
    // Changes one axis of a copy, so the anchors across the slider stay as the template set them.
    auto set = [axis](Vec2 v, float to) {
        (axis == 0 ? v.x : v.y) = to;
        return v;
    };
    if (auto fill = fillRect) {
        auto image = fill->Get<UiImage>();
        if (image && image->GetType() == UiImage::Type::Filled) {
            // A filled image shows the value by its fill, across its whole rectangle.
            image->SetFillAmount(t);
        } else {
            Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
            if (Reversed()) {
                // Reversed, the fill hangs from the far edge: t = 0.25 spans 0.75 to 1.
                lo = set(lo, 1 - t);
                hi = set(hi, 1);
            } else {
                lo = set(lo, 0);
                hi = set(hi, t);
            }
            fill->SetAnchors(lo, hi);
        }
    }
    if (auto handle = handleRect) {
        float at = Reversed() ? 1 - t : t;
        handle->SetAnchors(set(handle->AnchorMin(), at), set(handle->AnchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerData& data) {
    // The track is the parent of the handle (or of the fill): what the value spans.
    Ref<RectTransform> moving = handleRect ? handleRect : fillRect;
    if (!moving) return;
    auto parent = moving->Object().Parent();
    if (!parent) return;
    RectTransform& track = RectTransform::Of(*parent);
    Rect area = track.GetRect();
    Vec2 local = track.ScreenToLocal(data.position);
    float length = Horizontal() ? area.width : area.height;
    if (length <= 0) return;
    // For a track 200 wide starting at x = -100, a local x of -50 gives 50 / 200 = 0.25.
    float t = Horizontal() ? (local.x - area.x) / length : (local.y - area.y) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data);
}

// The drag's start and end need no work: OnDrag sets the value from where the finger is, not from
// how far it moved.
void Slider::OnInitializePotentialDrag(PointerData&) {}

void Slider::OnBeginDrag(PointerData&) {}

void Slider::OnDrag(PointerData& data) {
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnEndDrag(PointerData&) {}

}  // namespace Quenvar
