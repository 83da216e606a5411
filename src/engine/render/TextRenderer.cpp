#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Quenvar {

void TextRenderer::SetBox(Vec2 size) {
    if (size == box) return;
    box = size;
    BoundsChanged();
}

Rect TextRenderer::LocalBounds() const {
    return {-box.x / 2, -box.y / 2, box.x, box.y};
}

void TextRenderer::Draw(const DrawContext& context) {
    if (color.a <= 0 || block.Text().empty()) return;
    // Pixels per own unit: the camera's, times the object's scale.
    Vec2 up = ToWorld().ApplyVector({0, 1});
    float perUnit = context.pixelsPerUnit * up.Length();
    if (perUnit <= 0) return;
    TextStyle pixels = style;
    pixels.size = style.size * perUnit;
    pixels.minSize = style.minSize * perUnit;
    pixels.maxSize = style.maxSize * perUnit;
    block.SetStyle(pixels);
    block.SetBox(box * perUnit);
    // Layout space (pixels from the box's top left, Y down) into the object's units, then to the screen.
    Transform2D layoutToLocal{1 / perUnit, 0, 0, -1 / perUnit, -box.x / 2, box.y / 2};
    block.Draw(context.list, context.worldToPixels * ToWorld() * layoutToLocal, color);
}

}  // namespace Quenvar
