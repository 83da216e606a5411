#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Utf8.h"

namespace Quenvar {
namespace {

/// Words up to this long are measured in one go with the line before them.
constexpr std::size_t ShortWordBytes = 64;

/// Lines of one paragraph, as byte ranges of the whole text.
struct Breaker {
    const Font& font;
    std::string_view text;
    int size;
    float maxWidth;
    std::vector<TextLayout::Line>& lines;

    std::size_t& measured;

    int Width(std::size_t begin, std::size_t end) const {
        measured += end - begin;
        return font.LineWidth(text.substr(begin, end - begin), size);
    }

    void Add(std::size_t begin, std::size_t end) {
        while (end > begin && text[end - 1] == ' ') --end;
        lines.push_back({begin, end, 0, 0, Width(begin, end)});
    }

    /// Where the character at `at` ends; a mark goes with the letter it sits on.
    std::size_t NextCharacter(std::size_t at, std::size_t end) const {
        Utf8::Next(text, at);
        while (at < end) {
            std::size_t peek = at;
            if (!Utf8::IsCombining(Utf8::Next(text, peek))) break;
            at = peek;
        }
        return std::min(at, end);
    }

    /// The end of the longest run of whole characters from `begin` that fits, or `begin` when not even the
    /// first does. Runs of doubling length are measured, and the last step halved, so that a word far
    /// longer than a line costs about what one line holds, not its whole length at every line.
    std::size_t FitEnd(std::size_t begin, std::size_t end) const {
        std::size_t fits = begin, past = end;
        for (std::size_t step = 1; fits < end; step *= 2) {
            std::size_t probe = fits;
            for (std::size_t i = 0; i < step && probe < end; ++i) probe = NextCharacter(probe, end);
            if (Width(begin, probe) > maxWidth) {
                past = probe;
                break;
            }
            fits = probe;
        }
        if (fits >= end) return fits;
        // The answer lies between `fits` (fits) and `past` (does not): halve over the characters between.
        std::vector<std::size_t> ends;
        for (std::size_t at = fits; at < past;) ends.push_back(at = NextCharacter(at, past));
        std::size_t low = 0, high = ends.size() - 1;  // ends[high] == past does not fit
        while (low < high) {
            std::size_t middle = (low + high) / 2;
            if (Width(begin, ends[middle]) <= maxWidth)
                low = middle + 1;
            else
                high = middle;
        }
        return low == 0 ? fits : ends[low - 1];
    }

    /// The longest run of whole characters from `begin` that fits, and always at least one.
    std::size_t FitCharacters(std::size_t begin, std::size_t end) const {
        std::size_t fits = FitEnd(begin, end);
        return fits > begin ? fits : NextCharacter(begin, end);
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
            // A long word is measured only as far as a line reaches, not whole at each of its lines.
            bool fits = wordEnd - at <= ShortWordBytes ? Width(lineStart, wordEnd) <= maxWidth
                                                       : FitEnd(lineStart, wordEnd) == wordEnd;
            if (fits) {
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
    Breaker breaker{*layout.font, all, size, style.wrap ? box.x : 0, layout.lines, layout.measuredBytes};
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
