#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/Graphic.h"

namespace Quenvar {

/// An interface picture in a rectangle: stretched whole, nine-sliced (corners keep their size), tiled, or
/// partly filled for bars and timers. With no sprite it is a plain block of its colour, as for a dimmed
/// screen behind a dialog. One sprite pixel is one canvas unit at 100 pixels per unit.
class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = SpriteShapes::FillMethod;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }

    /// Nine-slice borders in sprite pixels that replace the sprite's own.
    void SetBorders(std::optional<SpriteBorders> borders) { borderOverride = borders; }
    SpriteBorders Borders() const { return borderOverride ? *borderOverride : sprite.border; }
    void SetFillCenter(bool value) { fillCenter = value; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier = value > 0 ? value : 1; }

    void SetFill(const SpriteShapes::Fill& value) { fill = value; }
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float amount);

    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// The sprite's own size in canvas units.
    Vec2 NativeSize() const;
    /// Sizes the rectangle to the sprite.
    void SetNativeSize();

    float PreferredSize(RectTransform::Axis axis) const override;
    void Draw(UiDrawContext& context, float alpha) override;

private:
    /// The part of `area` that the picture covers when it keeps its proportions.
    Rect Fitted(Rect area) const;

    Sprite sprite;
    Type type = Type::Simple;
    std::optional<SpriteBorders> borderOverride;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    SpriteShapes::Fill fill;
    bool preserveAspect = false;
};

}  // namespace Quenvar
