/*
 * Draws and measures text for a rectangle, keeping a text block in pixels while callers work in
 * canvas units. Setters store a value and, when it affects measurement, report a layout change;
 * the block itself is not touched until something asks for a size, a caret, a layout or a drawing.
 * Sync then pushes text, style and box into the block at one scale, and results are divided by
 * that scale on the way out. Caret lookups also turn the vertical axis over, since layout space
 * runs down and local space runs up.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawContext.h"

namespace Quenvar {

namespace {

// A function-local static is built on first use, so a label created during static initialisation
// can still reach it. One localiser serves all labels.
Label::Localiser& CurrentLocaliser() {
    static Label::Localiser localiser;
    return localiser;
}

}  // namespace

Label::Label() {
    SetRaycastTarget(false);
}

// Labels that already show a key keep their old text until SetKey is called on them again.
void Label::SetLocaliser(Localiser localiser) {
    CurrentLocaliser() = std::move(localiser);
}

void Label::SetKey(std::string_view value) {
    // The key is stored even when no localiser is installed, and the text then stays as it was.
    // There is no test for an equal key, so setting the same key again looks it up afresh.
    key = value;
    if (!key.empty() && CurrentLocaliser()) SetText(CurrentLocaliser()(key));
}

void Label::Changed() {
    LayoutChanged();
}

void Label::SetText(std::string_view value) {
    // Repeating a value costs one comparison and asks for no new layout.
    if (value == text) return;
    text = value;
    Changed();
}

void Label::SetFont(const Font* value) {
    if (value == font) return;
    font = value;
    Changed();
}

void Label::SetFontSize(float value) {
    if (value == fontSize) return;
    fontSize = value;
    Changed();
}

void Label::SetAlignment(Alignment value) {
    // Nothing is reported here; the next Sync rebuilds the whole style and picks the alignment up.
    alignment = value;
}

void Label::SetWrap(bool value) {
    if (value == wrap) return;
    wrap = value;
    Changed();
}

// The limits are replaced on each call, so leaving them out puts 10 and 40 back over earlier ones.
void Label::SetBestFit(bool value, float min, float max) {
    if (value == bestFit && min == minSize && max == maxSize) return;
    bestFit = value;
    minSize = min;
    maxSize = max;
    Changed();
}

void Label::SetLineSpacing(float value) {
    if (value == lineSpacing) return;
    lineSpacing = value;
    Changed();
}

float Label::Scale() const {
    Canvas* canvas = Canvas::Of(Object());
    float scale = canvas ? canvas->ScaleFactor() : 1;
    // Callers divide by the result, so a missing canvas or a factor of zero or less becomes 1.
    return scale > 0 ? scale : 1;
}

TextStyle Label::Style(float scale) const {
    TextStyle style;
    style.font = font;
    // Sizes go from canvas units to pixels here: 28 at a scale of 1.5 is set at 42. Line spacing
    // is passed on unscaled.
    style.size = fontSize * scale;
    style.lineSpacing = lineSpacing;
    Vec2 fraction = AlignmentFraction(alignment);
    style.align = fraction.x == 0 ? TextAlign::Left : fraction.x == 1 ? TextAlign::Right : TextAlign::Center;
    style.verticalAlign = fraction.y == 0   ? TextVerticalAlign::Top
                          : fraction.y == 1 ? TextVerticalAlign::Bottom
                                            : TextVerticalAlign::Middle;
    style.wrap = wrap;
    style.bestFit = bestFit;
    style.minSize = minSize * scale;
    style.maxSize = maxSize * scale;
    return style;
}

void Label::Sync(float scale) const {
    // Remembered so that CaretBox and OffsetAt convert with the very scale the layout was made at.
    syncedScale = scale;
    block.SetText(text);
    block.SetStyle(Style(scale));
    block.SetBox(Transform().Size() * scale);
}

float Label::PreferredWidth() const {
    float scale = Scale();
    Sync(scale);
    return block.PreferredWidth() / scale;
}

// Wrapping uses the rectangle's present width, so the answer is only right once the width is
// final. The layout pass sees to that by finishing the horizontal axis first.
float Label::PreferredHeight() const {
    float scale = Scale();
    Sync(scale);
    return block.PreferredHeight() / scale;
}

float Label::PreferredSize(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

std::size_t Label::VisibleCharacters(std::string_view sample) const {
    float scale = Scale();
    // Lays the sample out on its own, so the label's block and text are left alone.
    return TextLayout::Make(sample, Style(scale), Transform().Size() * scale).visibleCharacters;
}

const TextLayout& Label::CurrentLayout() const {
    Sync(Scale());
    return block.Layout();
}

Rect Label::CaretBox(std::size_t offset) const {
    const TextLayout& layout = CurrentLayout();
    float scale = syncedScale;
    Rect area = Transform().GetRect();
    float top = 0, x = 0;
    if (layout.lines.empty()) {
        // An empty text still has a caret, where its first line would start.
        Vec2 fraction = AlignmentFraction(alignment);
        x = Transform().Size().x * scale * fraction.x;
        float height = float(layout.metrics.height);
        // With a 100 pixel box, a 40 pixel line and a fraction of 0.5 the caret's top is at 30. A
        // line taller than the box starts at the top.
        top = std::max(0.0f, (Transform().Size().y * scale - height) * fraction.y);
    } else {
        // The line that holds the offset; an offset in the spaces of a break belongs to the line after.
        std::size_t index = 0;
        // Keeps the last line that begins at or before the offset. If one line covers 0 to 10 and
        // the next begins at 12, offset 11 stays on the first, and the clamp below puts the caret
        // at that line's end.
        for (std::size_t i = 0; i < layout.lines.size(); ++i)
            if (offset >= layout.lines[i].begin) index = i;
        const TextLayout::Line& line = layout.lines[index];
        std::size_t end = std::clamp(offset, line.begin, line.end);
        x = line.x +
            float(layout.font->LineWidth(std::string_view(layout.text).substr(line.begin, end - line.begin),
                                         layout.pixelSize));
        top = line.top;
    }
    float height = float(layout.metrics.height) / scale;
    // Turns the top, measured down, into a foot, measured up: in a rectangle from 0 to 50 at scale
    // 2, a top of 20 pixels and a height of 40 give 50 - 10 - 20 = 20.
    return {area.x + x / scale, area.y + area.height - top / scale - height, 0, height};
}

std::size_t Label::OffsetAt(Vec2 local) const {
    const TextLayout& layout = CurrentLayout();
    if (layout.lines.empty()) return 0;
    float scale = syncedScale;
    Rect area = Transform().GetRect();
    float px = (local.x - area.x) * scale, py = (area.y + area.height - local.y) * scale;
    std::size_t index = 0;
    // A point above the first line falls to the first line, and one below the last to the last.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        if (py >= layout.lines[i].top) index = i;
    const TextLayout::Line& line = layout.lines[index];
    std::string_view all = layout.text;
    std::size_t best = line.begin;
    float bestDistance = std::abs(px - line.x);
    // Steps by whole UTF-8 characters, so the result never lands inside one, and measures the full
    // prefix at each step. The strict comparison keeps the earlier place on a tie.
    for (std::size_t at = line.begin; at < line.end;) {
        Utf8::Next(all, at);
        float x =
            line.x + float(layout.font->LineWidth(all.substr(line.begin, at - line.begin), layout.pixelSize));
        float distance = std::abs(px - x);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

void Label::Draw(UiDrawContext& context, float alpha) {
    if (text.empty()) return;
    Color color = GetColor() * StateTint();
    color.a *= alpha;
    if (color.a <= 0) return;
    // The scale comes from the drawing context, not from Scale(), and must be positive for the
    // divisions below.
    float scale = context.CanvasScale() > 0 ? context.CanvasScale() : 1;
    Sync(scale);
    Rect area = Transform().GetRect();
    // Layout space runs down from the rectangle's top left in pixels at the canvas's scale.
    Transform2D layoutToLocal{1 / scale, 0, 0, -1 / scale, area.x, area.y + area.height};
    block.Draw(context.List(), context.ToPixels(Object()) * layoutToLocal, color);
}

}  // namespace Quenvar
