#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenvar {
namespace {

/// A collider over more cells than this is kept aside and looked at by every query: a backdrop-sized
/// collider would otherwise fill thousands of cells.
constexpr std::uint64_t MaxCellsPerCollider = 64;

void Erase(std::vector<Collider*>& list, Collider* collider) {
    auto at = std::find(list.begin(), list.end(), collider);
    if (at == list.end()) return;
    *at = list.back();
    list.pop_back();
}

}  // namespace

ColliderGrid::ColliderGrid(float cellSize) : cellSize(cellSize) {}

std::int32_t ColliderGrid::CellOf(float coordinate) const {
    double cell = std::floor(double(coordinate) / cellSize);
    // Far-off and broken (NaN) places land in the outermost cells rather than overflowing.
    constexpr double Limit = std::numeric_limits<std::int32_t>::max() / 2;
    if (!(cell > -Limit)) return std::int32_t(-Limit);
    if (!(cell < Limit)) return std::int32_t(Limit);
    return std::int32_t(cell);
}

ColliderGrid::Range ColliderGrid::RangeOf(const Rect& area) const {
    return {CellOf(area.x), CellOf(area.y), CellOf(area.x + area.width), CellOf(area.y + area.height)};
}

void ColliderGrid::Insert(Collider& collider) {
    if (collider.inGrid) return Update(collider);
    collider.inGrid = true;
    ++count;
    Place(collider, RangeOf(collider.shape.Bounds()));
}

void ColliderGrid::Remove(Collider& collider) {
    if (!collider.inGrid) return;
    Unplace(collider);
    collider.inGrid = false;
    --count;
}

void ColliderGrid::Update(Collider& collider) {
    if (!collider.inGrid) return;
    Range range = RangeOf(collider.shape.Bounds());
    bool large = range.Cells() > MaxCellsPerCollider;
    // Most moves stay within the same cells, and cost nothing here.
    if (large == collider.large && (large || (range.x0 == collider.cellX0 && range.y0 == collider.cellY0 &&
                                              range.x1 == collider.cellX1 && range.y1 == collider.cellY1)))
        return;
    Unplace(collider);
    Place(collider, range);
}

void ColliderGrid::Place(Collider& collider, Range range) {
    collider.large = range.Cells() > MaxCellsPerCollider;
    if (collider.large) {
        large.push_back(&collider);
        return;
    }
    collider.cellX0 = range.x0;
    collider.cellY0 = range.y0;
    collider.cellX1 = range.x1;
    collider.cellY1 = range.y1;
    for (std::int32_t y = range.y0; y <= range.y1; ++y)
        for (std::int32_t x = range.x0; x <= range.x1; ++x) cells[Key(x, y)].push_back(&collider);
}

void ColliderGrid::Unplace(Collider& collider) {
    if (collider.large) {
        Erase(large, &collider);
        collider.large = false;
        return;
    }
    for (std::int32_t y = collider.cellY0; y <= collider.cellY1; ++y)
        for (std::int32_t x = collider.cellX0; x <= collider.cellX1; ++x) {
            auto found = cells.find(Key(x, y));
            if (found == cells.end()) continue;
            Erase(found->second, &collider);
            // Emptied cells stay, with their room, for whatever passes next: a camera's zones keep crossing
            // the same cells.
        }
}

}  // namespace Quenvar
