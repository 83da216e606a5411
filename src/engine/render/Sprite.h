#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace Quenvar {

/// How far in from each edge a nine-slice picture's corners reach, in the picture's pixels.
struct SpriteBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SpriteBorders&) const = default;
};

/// A part of a texture to draw as one picture: its pixel rectangle in the texture, the point it is placed
/// by (the pivot, 0 to 1 across it from the bottom left), its nine-slice borders, and its size in world
/// units (pixels per unit). A value: copies share the texture.
struct Sprite {
    Texture texture;
    /// From the top left of the texture, as in the picture file.
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorders border;
    float pixelsPerUnit = 100;
    std::string name;

    /// The whole texture as one sprite.
    static Sprite Whole(Texture texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return bool(texture) && !rect.Empty(); }
    /// The size in world units.
    Vec2 Size() const;
    /// Where the picture lies around its pivot, in world units (Y up).
    Rect Bounds() const;
    /// The rectangle's texture coordinates, 0 to 1 from the top left of the texture.
    Rect Uv() const;
    /// Texture coordinates of a part of the rectangle: `part` is 0 to 1 across it from the bottom left.
    Rect UvOf(Rect part) const;
    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && pivot == o.pivot && border == o.border &&
               pixelsPerUnit == o.pixelsPerUnit;
    }
};

}  // namespace Quenvar
