#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Utf8.h"

namespace Quenvar {
namespace {

/// Lines of one paragraph, as byte ranges of the whole text.
struct Breaker {
    const Font& font;
    std::string_view text;
    int size;
    float maxWidth;
    std::vector<TextLayout::Line>& lines;

    int Width(std::size_t begin, std::size_t end) const {
        return font.LineWidth(text.substr(begin, end - begin), size);
    }

    void Add(std::size_t begin, std::size_t end) {
        while (end > begin && text[end - 1] == ' ') --end;
        lines.push_back({begin, end, 0, 0, Width(begin, end)});
    }

    /// The longest run of whole characters from `begin` that fits, and always at least one.
    std::size_t FitCharacters(std::size_t begin, std::size_t end) const {
        std::size_t fits = begin;
        for (std::size_t at = begin; at < end;) {
            std::size_t next = at;
            Utf8::Next(text, next);
            // A mark goes with the letter it sits on.
            while (next < end) {
                std::size_t peek = next;
                if (!Utf8::IsCombining(Utf8::Next(text, peek))) break;
                next = peek;
            }
            if (fits > begin && Width(begin, next) > maxWidth) break;
            fits = at = next;
        }
        return fits;
    }

    void Paragraph(std::size_t begin, std::size_t end) {
        if (maxWidth <= 0) return Add(begin, end);
        std::size_t lineStart = begin;
        std::size_t at = begin;
        while (at < end) {
            // The next word, and the spaces after it.
            std::size_t wordEnd = at;
            while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
            std::size_t spacesEnd = wordEnd;
            while (spacesEnd < end && text[spacesEnd] == ' ') ++spacesEnd;
            if (Width(lineStart, wordEnd) <= maxWidth) {
                at = spacesEnd;
                continue;
            }
            if (at > lineStart) {
                // The word goes to a line of its own.
                Add(lineStart, at);
                lineStart = at;
                continue;
            }
            // A word wider than the whole line is cut where it must be.
            std::size_t cut = FitCharacters(lineStart, wordEnd);
            if (cut >= wordEnd) {
                at = spacesEnd;
                continue;
            }
            Add(lineStart, cut);
            lineStart = at = cut;
        }
        Add(lineStart, end);
    }
};

TextLayout Set(std::string text, const TextStyle& style, Vec2 box, int size) {
    TextLayout layout;
    layout.text = std::move(text);
    layout.font = style.font ? style.font : &Font::Default();
    layout.pixelSize = size;
    layout.metrics = layout.font->MetricsAt(size);
    layout.lineHeight = float(layout.metrics.lineSkip) * style.lineSpacing;

    std::string_view all = layout.text;
    Breaker breaker{*layout.font, all, size, style.wrap ? box.x : 0, layout.lines};
    for (std::size_t begin = 0;;) {
        std::size_t newline = all.find('\n', begin);
        std::size_t end = newline == all.npos ? all.size() : newline;
        // A carriage return before the break is not drawn.
        breaker.Paragraph(begin, end > begin && all[end - 1] == '\r' ? end - 1 : end);
        if (newline == all.npos) break;
        begin = newline + 1;
    }
    if (layout.text.empty()) layout.lines.clear();

    std::size_t count = layout.lines.size();
    layout.height = count ? float(layout.metrics.height) + float(count - 1) * layout.lineHeight : 0;
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, float(line.width));

    float top = 0;
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (box.y - layout.height) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = box.y - layout.height;
    if (box.y <= 0) top = 0;
    // Whole pixels keep the rasterised text sharp.
    top = std::round(top);

    std::vector<Font::Run> runs;
    for (std::size_t i = 0; i < count; ++i) {
        TextLayout::Line& line = layout.lines[i];
        float space = box.x > 0 ? box.x - float(line.width) : 0;
        line.x = std::round(style.align == TextAlign::Center  ? space / 2
                            : style.align == TextAlign::Right ? space
                                                              : 0);
        line.top = top + std::round(float(i) * layout.lineHeight);
        if (box.y <= 0 || line.top - top + float(layout.metrics.height) <= box.y + 0.5f)
            layout.visibleCharacters += Utf8::Length(layout.LineText(line));

        layout.font->Runs(layout.LineText(line), runs);
        float x = line.x;
        for (const Font::Run& run : runs) {
            std::size_t begin = line.begin + run.begin, end = line.begin + run.end;
            int width = run.face->Width(all.substr(begin, end - begin), size);
            layout.pieces.push_back({run.face, begin, end, x, line.top, width});
            x += float(width);
        }
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
    if (box.y > 0 && layout.height > box.y + 0.5f) return false;
    return box.x <= 0 || layout.width <= box.x + 0.5f;
}

int Clamped(float size) {
    return std::clamp(int(std::lround(size)), Font::MinSize, Font::MaxSize);
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string clean = Utf8::Sanitised(text);
    if (!style.bestFit) return Set(std::move(clean), style, box, Clamped(style.size));
    // The largest size that fits, found by halving: a text's height only grows with its size.
    int low = Clamped(std::min(style.minSize, style.maxSize)),
        high = Clamped(std::max(style.minSize, style.maxSize));
    TextLayout best = Set(clean, style, box, low);
    if (!Fits(best, box)) return best;
    while (low < high) {
        int middle = (low + high + 1) / 2;
        TextLayout trial = Set(clean, style, box, middle);
        if (Fits(trial, box)) {
            low = middle;
            best = std::move(trial);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style) {
    TextStyle unwrapped = style;
    unwrapped.wrap = false;
    unwrapped.bestFit = false;
    return Make(text, unwrapped, {}).width;
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    TextStyle plain = style;
    plain.bestFit = false;
    plain.wrap = style.wrap && width > 0;
    return Make(text, plain, {width, 0}).height;
}

}  // namespace Quenvar
