#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Quenvar {

/// Children in cells of one size, filled row by row (or column by column) from a chosen corner. The
/// number of columns follows the width unless a fixed column or row count is set.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);
    void SetStartCorner(Corner value);
    void SetStartAxis(StartAxis value);
    void SetConstraint(Constraint value, int count = 2);

    void CalculateLayoutInput(RectTransform::Axis axis) override;
    void SetLayout(RectTransform::Axis axis) override;

private:
    /// How many cells fit along each axis, as the constraint and the rectangle allow.
    void CellCounts(int& columns, int& rows) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Quenvar
