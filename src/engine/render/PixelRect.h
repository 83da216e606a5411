#pragma once

namespace Quenvar {

/// A rectangle of whole pixels, measured from the top-left corner as pictures and windows are.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const {
        return px >= x && px < Right() && py >= y && py < Bottom();
    }
    /// The part of this inside `o`; empty when they do not meet.
    constexpr PixelRect Intersect(const PixelRect& o) const {
        int left = x > o.x ? x : o.x, top = y > o.y ? y : o.y;
        int right = Right() < o.Right() ? Right() : o.Right();
        int bottom = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
        return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace Quenvar
