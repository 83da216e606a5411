#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace Quenvar {

class Drawable;

/// Where every live drawable is, so that a camera asks only about what it can see: a frame costs what is
/// on screen, not what is in the scene. Drawables no larger than a cell live in the cell of their centre;
/// larger ones (backgrounds) sit in one list that every query looks at. Entering, leaving and moving cost
/// the same however many drawables there are.
class SpatialIndex {
public:
    /// World units a cell spans; a few lanes' width, so that a screen covers a few dozen cells.
    /// The finest cells' size. Each coarser level's cells are `LevelGrowth` times larger, so a drawable is
    /// filed by its centre in the finest level whose cells are at least its size, and reaches no further
    /// than the cells next to its own.
    static constexpr float CellSize = 2;
    static constexpr int LevelGrowth = 4;
    static constexpr int Levels = 6;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    /// Files the drawable again after its bounds changed; costs nothing when it stays in its cell.
    void Update(Drawable& drawable);

    /// Appends every drawable whose bounds may meet `area`, each once, in no particular order.
    void Query(const Rect& area, std::vector<Drawable*>& into) const;

    std::size_t Count() const { return count; }

private:
    struct Cell {
        std::int32_t x;
        std::int32_t y;
        std::int32_t level;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::size_t(std::uint32_t(c.x)) * 0x9E3779B1u ^
                   std::size_t(std::uint32_t(c.y)) * 0x85EBCA77u ^ std::size_t(c.level) * 0xC2B2AE3Du;
        }
    };

    static float SizeOf(int level);
    /// The level a drawable of these bounds is filed in, or -1 when it goes with the large ones.
    static int LevelOf(const Rect& bounds);
    static Cell CellOf(const Rect& bounds, int level);
    std::vector<Drawable*>& ListOf(const Drawable& drawable);
    void Insert(Drawable& drawable);
    void Erase(Drawable& drawable);

    std::unordered_map<Cell, std::vector<Drawable*>, CellHash> cells;
    std::vector<Drawable*> large;
    /// How many drawables each level holds, so a query skips the empty ones.
    std::size_t perLevel[Levels] = {};
    std::size_t count = 0;
};

}  // namespace Quenvar
