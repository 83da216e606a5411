#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Tinted.h"

namespace Quenvar {

/// Text in the scene rather than on a canvas: set in a box centred on its object, with sizes in world
/// units, and rasterised at the size it shows through the camera so it stays sharp.
class TextRenderer : public Drawable, public Tinted {
public:
    void SetText(std::string_view text) { block.SetText(text); }
    const std::string& Text() const { return block.Text(); }
    /// The style's sizes are in world units here.
    void SetStyle(const TextStyle& newStyle) { style = newStyle; }
    const TextStyle& Style() const { return style; }
    /// The box in world units, centred on the object.
    void SetBox(Vec2 size);
    Vec2 Box() const { return box; }

    Color Tint() const override { return color; }
    void SetTint(Color newColor) override { color = newColor; }

    void Draw(const DrawContext& context) override;

protected:
    Rect LocalBounds() const override;

private:
    TextBlock block;
    TextStyle style;
    Vec2 box{4, 1};
    Color color = Color::White();
};

}  // namespace Quenvar
