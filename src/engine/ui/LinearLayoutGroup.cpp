#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

RectTransform::Axis AxisOf(int index) {
    return index == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

}  // namespace

void LinearLayoutGroup::SetSpacing(float value) {
    if (spacing == value) return;
    spacing = value;
    SettingChanged();
}

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    if (controlSize[0] == width && controlSize[1] == height) return;
    controlSize[0] = width;
    controlSize[1] = height;
    SettingChanged();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    if (forceExpand[0] == width && forceExpand[1] == height) return;
    forceExpand[0] = width;
    forceExpand[1] = height;
    SettingChanged();
}

void LinearLayoutGroup::SetReverseArrangement(bool value) {
    if (reverse == value) return;
    reverse = value;
    SettingChanged();
}

Layout::Sizes LinearLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    Layout::Sizes sizes;
    if (controlSize[axis]) {
        sizes = Layout::Of(child.Object(), AxisOf(axis));
    } else {
        float size = axis == 0 ? child.Size().x : child.Size().y;
        sizes = {size, size, 0};
    }
    if (forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayoutInput(RectTransform::Axis axisValue) {
    LayoutGroup::CalculateLayoutInput(axisValue);
    int axis = Index(axisValue);
    float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool across = vertical != (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    for (RectTransform* child : children) {
        Layout::Sizes sizes = ChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axisValue, totalMin, totalPreferred, totalFlexible);
}

void LinearLayoutGroup::SetLayout(RectTransform::Axis axisValue) {
    int axis = Index(axisValue);
    float size = axis == 0 ? Own().Size().x : Own().Size().y;
    bool across = vertical != (axis == 1);
    float alignment = axis == 0 ? AlignmentFraction(childAlignment).x : AlignmentFraction(childAlignment).y;
    std::size_t count = children.size();
    auto childAt = [&](std::size_t i) -> RectTransform& { return *children[reverse ? count - 1 - i : i]; };

    if (across) {
        float inner = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            Layout::Sizes sizes = ChildSizes(child, axis);
            float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = StartOffset(axisValue, required);
            if (controlSize[axis]) {
                PlaceChild(child, axisValue, start, required);
            } else {
                float own = axis == 0 ? child.Size().x : child.Size().y;
                PlaceChild(child, axisValue, start + (required - own) * alignment, own);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float preferred = PreferredSize(axisValue), min = MinSize(axisValue), flexible = FlexibleSize(axisValue);
    float flexibleShare = 0;
    float surplus = size - preferred;
    if (surplus > 0) {
        if (flexible == 0)
            position = StartOffset(axisValue, preferred - (axis == 0 ? padding.left + padding.right
                                                                     : padding.top + padding.bottom));
        else
            flexibleShare = surplus / flexible;
    }
    float shrink = min != preferred ? std::clamp((size - min) / (preferred - min), 0.0f, 1.0f) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        Layout::Sizes sizes = ChildSizes(child, axis);
        float childSize = Lerp(sizes.min, sizes.preferred, shrink) + sizes.flexible * flexibleShare;
        if (controlSize[axis]) {
            PlaceChild(child, axisValue, position, childSize);
        } else {
            float own = axis == 0 ? child.Size().x : child.Size().y;
            PlaceChild(child, axisValue, position + (childSize - own) * alignment, own);
        }
        position += childSize + spacing;
    }
}

}  // namespace Quenvar
