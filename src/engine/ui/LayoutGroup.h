#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

namespace Quenvar {

/// Space kept clear inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    constexpr bool operator==(const Padding&) const = default;
};

/// The common part of the layout groups: the padding, where the children sit when they leave space over,
/// the active children that take part, and the sizes the group asks of its own parent.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    LayoutGroup();

    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value);
    void SetChildAlignment(Alignment value);

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    float MinSize(RectTransform::Axis axis) const override { return totalMin[Index(axis)]; }
    float PreferredSize(RectTransform::Axis axis) const override { return totalPreferred[Index(axis)]; }
    float FlexibleSize(RectTransform::Axis axis) const override { return totalFlexible[Index(axis)]; }
    bool ControlsChildren() const override { return true; }

    /// Marks the group when its rectangle or its set of children changed since it last laid out, for
    /// changes that nothing reports, such as a child moved to another parent. The engine calls it.
    void CheckForChanges();

protected:
    void Awake() override;
    static int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

    void OnEnable() override;
    void OnDisable() override;

    /// Marks the layout after a setting changed.
    void SettingChanged();
    void SetTotals(RectTransform::Axis axis, float min, float preferred, float flexible);
    /// Where content of `requiredSpace` (padding excluded) starts along `axis`, from the left or top edge.
    float StartOffset(RectTransform::Axis axis, float requiredSpace) const;
    /// Places a child `position` from the group's left (or top) edge, with `size` along that axis.
    static void PlaceChild(RectTransform& child, RectTransform::Axis axis, float position, float size);
    RectTransform& Own() const;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    /// The children of the pass under way, gathered when it starts.
    std::vector<RectTransform*> children;

private:
    std::size_t Signature() const;

    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
    std::size_t laidOut = 0;
};

}  // namespace Quenvar
