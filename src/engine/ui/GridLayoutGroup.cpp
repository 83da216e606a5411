/*
 * Measures a grid of equal cells and places the children in it, one axis per call.
 * CalculateLayoutInput reports the size the grid asks for, and SetLayout later turns each child's
 * index into a column or row and places it. A flexible grid derives its rows from its own current
 * width, so the width must be settled before the vertical size is calculated. The setters report a
 * change only when a value really differs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quenvar {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up, so 7 children at 3 per line need 3 lines.
    return b > 0 ? (a + b - 1) / b : 0;
}

/// How many cells of `cell` with `gap` between them fit into `space`; a tiny allowance keeps an exact fit
/// from being lost to rounding.
int Fit(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The last cell has no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110, which is 3. At least one cell is reported even when none
    // fits.
    return std::max(1, int(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 value) {
    if (cellSize == value) return;
    cellSize = value;
    SettingChanged();
}

void GridLayoutGroup::SetSpacing(Vec2 value) {
    if (spacing == value) return;
    spacing = value;
    SettingChanged();
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (startCorner == value) return;
    startCorner = value;
    SettingChanged();
}

void GridLayoutGroup::SetStartAxis(StartAxis value) {
    if (startAxis == value) return;
    startAxis = value;
    SettingChanged();
}

void GridLayoutGroup::SetConstraint(Constraint value, int count) {
    // A count below one is raised first, as the count is later used as a divisor.
    count = std::max(1, count);
    if (constraint == value && constraintCount == count) return;
    constraint = value;
    constraintCount = count;
    SettingChanged();
}

void GridLayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    int n = int(children.size());
    if (axis == RectTransform::Axis::Horizontal) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, constraintCount);
        } else {
            // A flexible grid can shrink to one column but prefers to be about square: 10 children
            // ask for 4 columns.
            minColumns = 1;
            preferredColumns = int(std::ceil(std::sqrt(float(n))));
        }
        float pad = padding.left + padding.right;
        // Each column brings a gap and the surplus one is taken off again: 3 columns of 100 with
        // gaps of 10 ask for 320 plus padding.
        SetTotals(axis, pad + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
                  pad + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1);
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // Reads the width the rectangle has now, so a stale width would give a wrong row count.
        int columns = Fit(Own().Size().x - padding.left - padding.right, cellSize.x, spacing.x);
        rows = CeilDiv(n, columns);
    }
    float height = padding.top + padding.bottom + (cellSize.y + spacing.y) * float(rows) - spacing.y;
    SetTotals(axis, height, height, -1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    int n = int(children.size());
    Vec2 size = Own().Size();
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        columns = Fit(size.x - padding.left - padding.right, cellSize.x, spacing.x);
        rows = Fit(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetLayout(RectTransform::Axis axis) {
    int n = int(children.size());
    // Also keeps the clamps below valid, as their upper bound must not fall under 1.
    if (n == 0) return;
    int columns, rows;
    CellCounts(columns, rows);
    int perLine, actualColumns, actualRows;
    if (startAxis == StartAxis::Horizontal) {
        // Never more per line than there are children: 2 children with room for 5 columns form a
        // block 2 wide, and that block is what gets aligned.
        perLine = std::clamp(columns, 1, n);
        actualColumns = perLine;
        // Counts only the rows that fit; children in later rows are still placed, beyond the
        // block.
        actualRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = std::clamp(rows, 1, n);
        actualRows = perLine;
        actualColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    bool horizontal = axis == RectTransform::Axis::Horizontal;
    float required = horizontal ? float(actualColumns) * cellSize.x + float(actualColumns - 1) * spacing.x
                                : float(actualRows) * cellSize.y + float(actualRows - 1) * spacing.y;
    float start = StartOffset(axis, required);
    // Relies on the order of the Corner values: the odd ones are on the right, the last two at the
    // bottom.
    bool fromFar = horizontal ? (int(startCorner) % 2 == 1) : (int(startCorner) / 2 == 1);
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands in column 2 of row 1 when filling by rows, and in column
        // 1 of row 2 when filling by columns.
        int column = startAxis == StartAxis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == StartAxis::Horizontal ? i / perLine : i % perLine;
        int cell = horizontal ? column : row;
        // Mirrors the index, so the first of 3 columns becomes cell 2.
        if (fromFar) cell = (horizontal ? actualColumns : actualRows) - 1 - cell;
        float step = horizontal ? cellSize.x + spacing.x : cellSize.y + spacing.y;
        PlaceChild(*children[std::size_t(i)], axis, start + step * float(cell),
                   horizontal ? cellSize.x : cellSize.y);
    }
}

}  // namespace Quenvar
