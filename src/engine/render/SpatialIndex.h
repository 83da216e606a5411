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
    static constexpr float CellSize = 2;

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
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::size_t(std::uint32_t(c.x)) * 0x9E3779B1u ^
                   std::size_t(std::uint32_t(c.y)) * 0x85EBCA77u;
        }
    };

    static bool IsLarge(const Rect& bounds);
    static Cell CellOf(const Rect& bounds);
    std::vector<Drawable*>& ListOf(const Drawable& drawable);
    void Insert(Drawable& drawable);
    void Erase(Drawable& drawable);

    std::unordered_map<Cell, std::vector<Drawable*>, CellHash> cells;
    std::vector<Drawable*> large;
    std::size_t count = 0;
};

}  // namespace Quenvar
