/*
 * Holds size overrides for one object and marks the layout when a live element's override changes;
 * unset sizes stay at -1, which the layout skips.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/SceneObject.h"

namespace Quenvar {

void LayoutElement::Awake() {
    RectTransform::Of(Object());
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    // A value set while the element is not live is kept, and OnEnable marks the layout later.
    if (IsLive()) Layout::MarkDirty(Object());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout == ignore) return;
    ignoreLayout = ignore;
    if (!IsLive()) return;
    // What changes is the set of children the parent's group places. The group's Signature does
    // not include this flag, so the change must be reported here.
    if (auto parent = Object().Parent()) Layout::MarkDirty(*parent);
}

void LayoutElement::SetPriority(int value) {
    if (priority == value) return;
    priority = value;
    if (IsLive()) Layout::MarkDirty(Object());
}

float LayoutElement::MinSize(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::Horizontal ? minWidth : minHeight;
}

float LayoutElement::PreferredSize(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::Horizontal ? preferredWidth : preferredHeight;
}

float LayoutElement::FlexibleSize(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::Horizontal ? flexibleWidth : flexibleHeight;
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(Object());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(Object());
}

}  // namespace Quenvar
