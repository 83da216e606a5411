/*
 * Keeps a text's layout and unwrapped width between calls: a setter given a new value only marks
 * them stale, and they are worked out again when next asked for or drawn.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/TextAtlas.h"

namespace Quenvar {

void TextBlock::SetText(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    laidOut = measured = false;
}

void TextBlock::SetStyle(const TextStyle& newStyle) {
    if (newStyle == style) return;
    style = newStyle;
    laidOut = measured = false;
}

void TextBlock::SetBox(Vec2 pixels) {
    if (pixels == box) return;
    box = pixels;
    // The unwrapped width does not depend on the box, so `measured` stands and a resize costs only
    // a new layout.
    laidOut = false;
}

const TextLayout& TextBlock::Layout() {
    if (!laidOut) {
        layout = TextLayout::Make(text, style, box);
        laidOut = true;
    }
    return layout;
}

float TextBlock::PreferredWidth() {
    if (!measured) {
        preferredWidth = TextLayout::PreferredWidth(text, style);
        measured = true;
    }
    return preferredWidth;
}

float TextBlock::PreferredHeight() {
    return TextLayout::PreferredHeight(text, style, box.x);
}

void TextBlock::Draw(DrawList& list, const Transform2D& toPixels, Color color) {
    TextAtlas::Current().Draw(list, Layout(), toPixels, color);
}

}  // namespace Quenvar
