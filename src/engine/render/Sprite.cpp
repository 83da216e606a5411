/*
 * Converts a sprite's pixel rectangle into world-unit sizes and texture coordinates. Bounds builds
 * on Size, and Uv is UvOf asked for the whole rectangle, so the vertical flip is done in one
 * place.
 */
#include "engine/render/Sprite.h"

namespace Quenvar {

Sprite Sprite::Whole(Texture texture, float pixelsPerUnit, Vec2 pivot) {
    Sprite sprite;
    sprite.rect = {0, 0, texture.Width(), texture.Height()};
    // Name and size are read first, since `texture` is moved from just below.
    sprite.name = texture.Name();
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.pivot = pivot;
    return sprite;
}

Vec2 Sprite::Size() const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return {float(rect.width) / ppu, float(rect.height) / ppu};
}

Rect Sprite::Bounds() const {
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
    return UvOf({0, 0, 1, 1});
}

Rect Sprite::UvOf(Rect part) const {
    float width = float(texture.Width()), height = float(texture.Height());
    if (width <= 0 || height <= 0) return {0, 0, 1, 1};
    // `part` runs up from the bottom; texture rows run down from the top.
    float left = float(rect.x) + part.x * float(rect.width);
    // With the rectangle at y 20 and 100 high, its bottom quarter starts at row 20 + 0.75 × 100 =
    // 95.
    float top = float(rect.y) + (1 - part.y - part.height) * float(rect.height);
    return {left / width, top / height, part.width * float(rect.width) / width,
            part.height * float(rect.height) / height};
}

}  // namespace Quenvar
