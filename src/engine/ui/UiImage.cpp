/*
 * Turns a sprite and its settings into draw list shapes, and tells layout how much room the
 * picture wants. Sizes and border widths both start from the sprite's pixels and go through the
 * same units-per-pixel factor, so what layout is told agrees with what is drawn. Drawing takes the
 * rectangle in the object's own units and leaves the step to window pixels to the transform from
 * the context.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDrawContext.h"

namespace Quenvar {
namespace {

/// Interface units per sprite pixel at the sprite's pixels per unit: a sprite made at 100 draws 1:1.
constexpr float ReferencePixelsPerUnit = 100;

// At 200 pixels per unit the factor is 0.5, so a sprite 64 pixels wide spans 32 units. A density
// of zero or less gives 1 instead of a division by zero.
float UnitsPerPixel(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0 ? ReferencePixelsPerUnit / sprite.pixelsPerUnit : 1;
}

}  // namespace

void UiImage::SetSprite(Sprite value) {
    if (value == sprite) return;
    // Worked out before the assignment below, which overwrites the old size.
    bool resized = Vec2{float(value.rect.width), float(value.rect.height)} !=
                       Vec2{float(sprite.rect.width), float(sprite.rect.height)} ||
                   value.pixelsPerUnit != sprite.pixelsPerUnit;
    sprite = std::move(value);
    if (resized) LayoutChanged();
}

void UiImage::SetFillAmount(float amount) {
    fill.amount = std::clamp(amount, 0.0f, 1.0f);
}

Vec2 UiImage::NativeSize() const {
    if (!sprite) return {};
    return Vec2{float(sprite.rect.width), float(sprite.rect.height)} * UnitsPerPixel(sprite);
}

void UiImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = Transform();
    Vec2 size = NativeSize();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

float UiImage::PreferredSize(RectTransform::Axis axis) const {
    if (!sprite) return 0;
    if (type == Type::Sliced || type == Type::Tiled) {
        // What the corners need; the middle stretches.
        SpriteBorders b = Borders();
        // Borders of 24 pixels left and right at density 100 and multiplier 2 need 48 * 0.5 = 24
        // units.
        float units = UnitsPerPixel(sprite) / pixelsPerUnitMultiplier;
        return (axis == RectTransform::Axis::Horizontal ? b.left + b.right : b.top + b.bottom) * units;
    }
    Vec2 size = NativeSize();
    return axis == RectTransform::Axis::Horizontal ? size.x : size.y;
}

// A square sprite in a 300 by 200 area becomes 200 by 200, moved right by 50 to stay centred. An
// empty area returns early, before its height is used as a divisor.
Rect UiImage::Fitted(Rect area) const {
    if (!preserveAspect || !sprite || area.width <= 0 || area.height <= 0) return area;
    float aspect = float(sprite.rect.width) / float(sprite.rect.height);
    if (area.width / area.height > aspect) {
        float width = area.height * aspect;
        return {area.x + (area.width - width) / 2, area.y, width, area.height};
    }
    float height = area.width / aspect;
    return {area.x, area.y + (area.height - height) / 2, area.width, height};
}

void UiImage::Draw(UiDrawContext& context, float alpha) {
    Color color = GetColor() * StateTint();
    color.a *= alpha;
    if (color.a <= 0) return;
    Rect local = Transform().GetRect();
    Transform2D toPixels = context.ToPixels(Object());
    DrawList& list = context.List();
    if (!sprite) {
        list.AddSolid(toPixels, local, color);
        return;
    }
    // The copy carries the override borders to the shapes while the stored sprite keeps its own.
    Sprite shown = sprite;
    shown.border = Borders();
    float units = UnitsPerPixel(sprite) / pixelsPerUnitMultiplier;
    switch (type) {
        case Type::Simple: SpriteShapes::Simple(list, shown, toPixels, Fitted(local), color); break;
        case Type::Sliced:
            SpriteShapes::Sliced(list, shown, toPixels, local, color, units, fillCenter);
            break;
        case Type::Tiled: SpriteShapes::Tiled(list, shown, toPixels, local, color, units); break;
        case Type::Filled: SpriteShapes::Filled(list, shown, toPixels, Fitted(local), color, fill); break;
    }
}

}  // namespace Quenvar
