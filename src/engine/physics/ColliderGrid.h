#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"

namespace Quenvar {

/// The live colliders by where they are: a hash of square cells, each listing the colliders whose bounds
/// meet it. A query costs the cells it covers and what is in them, not the number of colliders.
class ColliderGrid {
public:
    explicit ColliderGrid(float cellSize);
    ColliderGrid(const ColliderGrid&) = delete;

    void Insert(Collider& collider);
    void Remove(Collider& collider);
    /// Moves a collider to the cells of its current shape.
    void Update(Collider& collider);
    std::size_t Size() const { return count; }

    /// Calls `visit(Collider&)` once for each collider whose bounds meet `area`, edges included. `visit` must
    /// not change the grid.
    template <class Visit>
    void Query(const Rect& area, Visit&& visit) {
        std::uint32_t stamp = ++queries;
        auto once = [&](Collider* collider) {
            if (collider->mark == stamp) return;
            collider->mark = stamp;
            if (collider->shape.Bounds().Overlaps(area)) visit(*collider);
        };
        Range range = RangeOf(area);
        // A query over more cells than are in use walks the cells in use instead: a far jump across empty
        // space costs nothing extra.
        if (range.Cells() > cells.size()) {
            for (auto& [key, list] : cells) {
                auto [x, y] = Unpack(key);
                if (x < range.x0 || x > range.x1 || y < range.y0 || y > range.y1) continue;
                for (Collider* collider : list) once(collider);
            }
        } else {
            for (std::int32_t y = range.y0; y <= range.y1; ++y)
                for (std::int32_t x = range.x0; x <= range.x1; ++x) {
                    auto found = cells.find(Key(x, y));
                    if (found == cells.end()) continue;
                    for (Collider* collider : found->second) once(collider);
                }
        }
        for (Collider* collider : large) once(collider);
    }

private:
    struct Range {
        std::int32_t x0, y0, x1, y1;
        std::uint64_t Cells() const { return std::uint64_t(x1 - x0 + 1) * std::uint64_t(y1 - y0 + 1); }
    };
    static std::uint64_t Key(std::int32_t x, std::int32_t y) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }
    static std::pair<std::int32_t, std::int32_t> Unpack(std::uint64_t key) {
        return {std::int32_t(std::uint32_t(key >> 32)), std::int32_t(std::uint32_t(key))};
    }
    Range RangeOf(const Rect& area) const;
    std::int32_t CellOf(float coordinate) const;
    void Place(Collider& collider, Range range);
    void Unplace(Collider& collider);

    float cellSize;
    std::unordered_map<std::uint64_t, std::vector<Collider*>> cells;
    /// Colliders too big for cells, looked at by every query.
    std::vector<Collider*> large;
    std::size_t count = 0;
    std::uint32_t queries = 0;
};

}  // namespace Quenvar
