#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/TextStyle.h"

namespace Quenvar {

/// A text set in a box: its lines, where each starts, and the stretches of each line that one face draws.
/// Layout space is pixels from the box's top left, Y down. Made when the text, style or box change, and
/// drawn (by `TextAtlas`) every frame from what it holds.
struct TextLayout {
    struct Line {
        /// Bytes of `text`, without the spaces where the line broke.
        std::size_t begin = 0;
        std::size_t end = 0;
        float x = 0;
        float top = 0;
        int width = 0;
    };
    struct Piece {
        const Font* face = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
        /// The top left of its line box, and its width.
        float x = 0;
        float top = 0;
        int width = 0;
    };

    /// The text as set: malformed UTF-8 replaced.
    std::string text;
    std::vector<Line> lines;
    std::vector<Piece> pieces;
    const Font* font = nullptr;
    /// The size used, after best fit.
    int pixelSize = 0;
    Font::Metrics metrics;
    float lineHeight = 0;
    /// The widest line and the height of all lines.
    float width = 0;
    float height = 0;
    /// Characters on lines that fit inside the box's height (all of them when the box has no height).
    std::size_t visibleCharacters = 0;
    /// Bytes of text measured to break the lines: what the layout cost, which grows with the text's length
    /// and never with its square.
    std::size_t measuredBytes = 0;

    /// Sets `text` in a box of `box` pixels (0 for no limit).
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);
    /// The width of the text unwrapped, and the height of it wrapped to `width` (0 for unwrapped): what a
    /// layout asks of a label.
    static float PreferredWidth(std::string_view text, const TextStyle& style);
    static float PreferredHeight(std::string_view text, const TextStyle& style, float width);

    std::string_view LineText(const Line& line) const {
        return std::string_view(text).substr(line.begin, line.end - line.begin);
    }
    std::string_view PieceText(const Piece& piece) const {
        return std::string_view(text).substr(piece.begin, piece.end - piece.begin);
    }
};

}  // namespace Quenvar
