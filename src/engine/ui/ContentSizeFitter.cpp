/*
 * Sizes a rectangle to the minimum or preferred size that its layout reports, with a separate
 * choice for each axis; changing a choice while live, or switching the component on or off, marks
 * the layout dirty, and SetLayout then applies one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"

namespace Quenvar {

void ContentSizeFitter::Awake() {
    RectTransform::Of(Object());
}

void ContentSizeFitter::SetHorizontalFit(Fit value) {
    if (fit[0] == value) return;
    fit[0] = value;
    if (IsLive()) Layout::MarkDirty(Object());
}

void ContentSizeFitter::SetVerticalFit(Fit value) {
    if (fit[1] == value) return;
    fit[1] = value;
    if (IsLive()) Layout::MarkDirty(Object());
}

void ContentSizeFitter::OnEnable() {
    Layout::MarkDirty(Object());
}

void ContentSizeFitter::OnDisable() {
    Layout::MarkDirty(Object());
}

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
    Fit wanted = fit[axis == RectTransform::Axis::Horizontal ? 0 : 1];
    // An unconstrained axis keeps the size it has.
    if (wanted == Fit::Unconstrained) return;
    Layout::Sizes sizes = Layout::Of(Object(), axis);
    RectTransform::Of(Object()).SetSizeWithCurrentAnchors(
        axis, wanted == Fit::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace Quenvar
