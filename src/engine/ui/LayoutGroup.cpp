#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar {

void LayoutGroup::Awake() {
    RectTransform::Of(Object());
}

LayoutGroup::LayoutGroup() = default;

RectTransform& LayoutGroup::Own() const {
    return RectTransform::Of(Object());
}

void LayoutGroup::OnEnable() {
    UiSystem::Get().AddLayoutGroup(this);
    Layout::MarkDirty(Object());
}

void LayoutGroup::OnDisable() {
    UiSystem::Get().RemoveLayoutGroup(this);
    Layout::MarkDirty(Object());
}

void LayoutGroup::SettingChanged() {
    if (IsLive()) Layout::MarkDirty(Object());
}

void LayoutGroup::SetPadding(Padding value) {
    if (padding == value) return;
    padding = value;
    SettingChanged();
}

void LayoutGroup::SetChildAlignment(Alignment value) {
    if (childAlignment == value) return;
    childAlignment = value;
    SettingChanged();
}

void LayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) {
    // The children are gathered once per pass, at its first axis.
    if (axis == RectTransform::Axis::Horizontal) {
        Layout::CollectChildren(Object(), children);
        laidOut = Signature();
    }
}

void LayoutGroup::SetTotals(RectTransform::Axis axis, float min, float preferred, float flexible) {
    int i = Index(axis);
    totalMin[i] = min;
    totalPreferred[i] = std::max(min, preferred);
    totalFlexible[i] = flexible;
}

float LayoutGroup::StartOffset(RectTransform::Axis axis, float requiredSpace) const {
    bool horizontal = axis == RectTransform::Axis::Horizontal;
    float required =
        requiredSpace + (horizontal ? padding.left + padding.right : padding.top + padding.bottom);
    float available = horizontal ? Own().Size().x : Own().Size().y;
    float surplus = available - required;
    Vec2 fraction = AlignmentFraction(childAlignment);
    return (horizontal ? padding.left : padding.top) + surplus * (horizontal ? fraction.x : fraction.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, RectTransform::Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(
        axis == RectTransform::Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top,
        position, size);
}

std::size_t LayoutGroup::Signature() const {
    // The rectangle's size and the children that take part: what decides the layout from outside.
    Vec2 size = Own().Size();
    std::size_t hash = std::hash<float>()(size.x) * 31 + std::hash<float>()(size.y);
    for (SceneObject* child : Object().Children()) {
        hash = hash * 1000003u ^ std::hash<const void*>()(child);
        hash = hash * 31 + (child->ActiveSelf() ? 1 : 0);
    }
    return hash;
}

void LayoutGroup::CheckForChanges() {
    if (Signature() != laidOut) Layout::MarkDirty(Object());
}

}  // namespace Quenvar
