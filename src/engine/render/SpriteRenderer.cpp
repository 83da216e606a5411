/*
 * Holds a scene sprite's settings and, in Draw, picks the SpriteShapes function that suits the
 * draw mode and fill. LocalBounds gives the rectangle to draw into, in the object's own units, and
 * Draw carries it through the object's and the context's transforms to pixels.
 */
#include "engine/render/SpriteRenderer.h"

namespace Quenvar {

void SpriteRenderer::SetSprite(Sprite newSprite) {
    // Compared before the move below replaces the old sprite.
    bool resized = newSprite.Bounds() != sprite.Bounds();
    sprite = std::move(newSprite);
    if (resized && mode == DrawMode::Simple) BoundsChanged();
}

void SpriteRenderer::SetMode(DrawMode newMode) {
    if (newMode == mode) return;
    mode = newMode;
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    size = newSize;
    // Simple sprites ignore `size`; it is kept for a later change of mode.
    if (mode != DrawMode::Simple) BoundsChanged();
}

void SpriteRenderer::SetFillAmount(float amount) {
    // With no fill set yet, an amount alone gives a horizontal fill from the left.
    SpriteShapes::Fill changed = fill.value_or(SpriteShapes::Fill{});
    changed.amount = amount;
    fill = changed;
}

Rect SpriteRenderer::LocalBounds() const {
    if (mode == DrawMode::Simple) return sprite.Bounds();
    // Sized sprites keep the pivot where it is on the picture.
    return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite || color.a <= 0) return;
    Rect local = LocalBounds();
    Transform2D toPixels = context.worldToPixels * ToWorld();
    if (flipX || flipY) {
        // Mirrored about the rectangle's centre, so that flipping does not move the sprite.
        Vec2 centre = local.Center();
        // A point x goes to 2 × centre.x - x: with edges at -1 and 3 the centre is 1, and 3 lands
        // on -1.
        Transform2D mirror{flipX ? -1.0f : 1.0f,    0, 0, flipY ? -1.0f : 1.0f, flipX ? 2 * centre.x : 0,
                           flipY ? 2 * centre.y : 0};
        // On the right, so that the mirror applies first, while points are still in local units.
        toPixels = toPixels * mirror;
    }
    float unitsPerPixel = sprite.pixelsPerUnit > 0 ? 1 / sprite.pixelsPerUnit : 1;
    if (fill) {
        // A sliced bar keeps its rounded ends as it fills; everything else fills as a plain picture.
        bool straight = fill->method != SpriteShapes::FillMethod::Radial;
        if (mode == DrawMode::Sliced && straight && sprite.border.Any())
            return SpriteShapes::SlicedPart(context.list, sprite, toPixels, local,
                                            SpriteShapes::FilledPart(local, *fill), color, unitsPerPixel);
        return SpriteShapes::Filled(context.list, sprite, toPixels, local, color, *fill);
    }
    switch (mode) {
        case DrawMode::Simple: SpriteShapes::Simple(context.list, sprite, toPixels, local, color); break;
        case DrawMode::Sliced:
            SpriteShapes::Sliced(context.list, sprite, toPixels, local, color, unitsPerPixel);
            break;
        case DrawMode::Tiled:
            SpriteShapes::Tiled(context.list, sprite, toPixels, local, color, unitsPerPixel);
            break;
    }
}

}  // namespace Quenvar
