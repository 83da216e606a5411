#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Quenvar {

/// Children in one row or one column, `spacing` apart. Along the line, space beyond what the children
/// prefer goes to the flexible ones (or, with none, shifts them all by the alignment); short of it they
/// shrink from preferred towards minimum. Across the line each child fills the space or keeps its size.
///
/// With "control size" the group sets the children's sizes along that axis from their layout sizes;
/// without, it keeps each child's own size and only places it. "Force expand" makes every child at
/// least flexible 1 along that axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    void SetControlChildSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    void SetReverseArrangement(bool value);

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    void SetLayout(RectTransform::Axis axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    Layout::Sizes ChildSizes(RectTransform& child, int axis) const;

    bool vertical;
    float spacing = 0;
    bool controlSize[2] = {true, true};
    bool forceExpand[2] = {true, true};
    bool reverse = false;
};

}  // namespace Quenvar
