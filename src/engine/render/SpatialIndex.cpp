/*
 * Files drawables in grids of growing cell size so that a query visits only the cells near its
 * area. A drawable remembers its own cell and its slot in that cell's list, which lets it leave or
 * move without a search. Those remembered values, not its present bounds, say where it is filed,
 * so they change only in `Insert` and `Erase`.
 */
#include "engine/render/SpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Drawable.h"

namespace Quenvar {
namespace {

/// Bounds this far out (or not a number) cannot be filed in a cell, so they go with the large ones.
constexpr float FarthestCell = 1e8f;

}  // namespace

float SpatialIndex::SizeOf(int level) {
    float size = CellSize;
    for (int i = 0; i < level; ++i) size *= LevelGrowth;
    return size;
}

// Cells span 2, 8, 32, 128, 512 and 2048 units. Something 5 wide and 3 high goes by its larger
// side to level 1, and one of 3000 fits no level and gets -1.
int SpatialIndex::LevelOf(const Rect& b) {
    bool finite =
        std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height);
    if (!finite || std::abs(b.x) > FarthestCell || std::abs(b.y) > FarthestCell) return -1;
    float extent = std::max(b.width, b.height);
    for (int level = 0; level < Levels; ++level)
        if (extent <= SizeOf(level)) return level;
    return -1;
}

SpatialIndex::Cell SpatialIndex::CellOf(const Rect& bounds, int level) {
    Vec2 centre = bounds.Center();
    float size = SizeOf(level);
    // Rounds down, not towards zero: with cells of 2, a centre at -0.5 belongs to cell -1.
    // Truncation would put it in cell 0 and make that cell twice as wide.
    return {std::int32_t(std::floor(centre.x / size)), std::int32_t(std::floor(centre.y / size)), level};
}

std::vector<Drawable*>& SpatialIndex::ListOf(const Drawable& drawable) {
    return drawable.indexLarge ? large : cells[Cell{drawable.cellX, drawable.cellY, drawable.indexLevel}];
}

void SpatialIndex::Insert(Drawable& drawable) {
    int level = LevelOf(drawable.worldBounds);
    drawable.indexLarge = level < 0;
    if (!drawable.indexLarge) {
        Cell cell = CellOf(drawable.worldBounds, level);
        drawable.cellX = cell.x;
        drawable.cellY = cell.y;
        drawable.indexLevel = level;
        ++perLevel[level];
    }
    auto& list = ListOf(drawable);
    drawable.indexSlot = std::int32_t(list.size());
    list.push_back(&drawable);
}

void SpatialIndex::Erase(Drawable& drawable) {
    auto& list = ListOf(drawable);
    // The last one takes the leaver's place, so that leaving costs the same in a crowded cell.
    Drawable* last = list.back();
    // When the leaver is itself the last, these lines write it over itself. Its slot must
    // therefore be set to -1 only after them.
    list[std::size_t(drawable.indexSlot)] = last;
    last->indexSlot = drawable.indexSlot;
    list.pop_back();
    drawable.indexSlot = -1;
    if (!drawable.indexLarge) --perLevel[drawable.indexLevel];
}

void SpatialIndex::Add(Drawable& drawable) {
    if (drawable.indexSlot >= 0) return;
    Insert(drawable);
    ++count;
}

void SpatialIndex::Remove(Drawable& drawable) {
    if (drawable.indexSlot < 0) return;
    Erase(drawable);
    --count;
}

void SpatialIndex::Update(Drawable& drawable) {
    if (drawable.indexSlot < 0) return;
    int level = LevelOf(drawable.worldBounds);
    if (level >= 0 && !drawable.indexLarge) {
        Cell cell = CellOf(drawable.worldBounds, level);
        if (cell == Cell{drawable.cellX, drawable.cellY, drawable.indexLevel}) return;
    } else if (level < 0 && drawable.indexLarge) {
        return;
    }
    // Erasing comes first because it finds the list through the old cell, which `Insert`
    // overwrites.
    Erase(drawable);
    Insert(drawable);
}

void SpatialIndex::Query(const Rect& area, std::vector<Drawable*>& into) const {
    into.insert(into.end(), large.begin(), large.end());
    for (int level = 0; level < Levels; ++level) {
        if (perLevel[level] == 0) continue;
        float size = SizeOf(level);
        // A drawable reaches at most a cell beyond the cell of its centre.
        auto low = [size](float v) { return std::int64_t(std::floor(v / size)) - 1; };
        auto high = [size](float v) { return std::int64_t(std::floor(v / size)) + 1; };
        // For cells of 2 and an area from x = 3 to 9, the edges fall in cells 1 and 4, and the
        // margin widens that to 0 through 5.
        std::int64_t x0 = low(area.x), x1 = high(area.x + area.width);
        std::int64_t y0 = low(area.y), y1 = high(area.y + area.height);
        // A view wider than the cells in use walks the cells instead of the view.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > std::int64_t(cells.size())) {
            // All levels share one map, so the level is tested along with the position.
            for (const auto& [cell, list] : cells)
                if (cell.level == level && cell.x >= x0 && cell.x <= x1 && cell.y >= y0 && cell.y <= y1)
                    into.insert(into.end(), list.begin(), list.end());
            continue;
        }
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x)
                if (auto found = cells.find(Cell{std::int32_t(x), std::int32_t(y), level});
                    found != cells.end())
                    into.insert(into.end(), found->second.begin(), found->second.end());
    }
}

}  // namespace Quenvar
