#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Transform2D.h"

namespace Quenvar {

/// A text, its style and its box, laid out again only when one of them changes: what a label keeps.
class TextBlock {
public:
    void SetText(std::string_view text);
    const std::string& Text() const { return text; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return style; }
    /// The box in pixels; 0 for no limit that way.
    void SetBox(Vec2 pixels);
    Vec2 Box() const { return box; }

    const TextLayout& Layout();
    /// Width unwrapped, and height wrapped to the box's width.
    float PreferredWidth();
    float PreferredHeight();

    /// Draws in `color`: layout space (pixels from the box's top left, Y down) carried by `toPixels`.
    void Draw(DrawList& list, const Transform2D& toPixels, Color color);

private:
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
    float preferredWidth = 0;
    bool laidOut = false;
    bool measured = false;
};

}  // namespace Quenvar
