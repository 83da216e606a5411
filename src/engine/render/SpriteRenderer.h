#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShapes.h"
#include "engine/render/Tinted.h"

namespace Quenvar {

/// A sprite in the scene, placed by its object: tinted, flipped, drawn at its own size or (sliced or
/// tiled) at a chosen size, and optionally only partly filled, as bars are.
class SpriteRenderer : public Drawable, public Tinted {
public:
    enum class DrawMode : std::uint8_t { Simple, Sliced, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite);

    Color Tint() const override { return color; }
    void SetTint(Color newColor) override { color = newColor; }

    void SetFlip(bool x, bool y) {
        flipX = x;
        flipY = y;
    }

    DrawMode Mode() const { return mode; }
    void SetMode(DrawMode newMode);
    /// The size in world units that sliced and tiled sprites fill; simple sprites take their own size.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

    void SetFill(std::optional<SpriteShapes::Fill> newFill) { fill = newFill; }
    void SetFillAmount(float amount);

    void Draw(const DrawContext& context) override;

protected:
    Rect LocalBounds() const override;

private:
    Sprite sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    std::optional<SpriteShapes::Fill> fill;
    DrawMode mode = DrawMode::Simple;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Quenvar
