#pragma once

#include <cstdint>

namespace Quenvar {

class Font;

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set in its box. Sizes are in output pixels: text is rasterised at the size it is shown.
struct TextStyle {
    /// Null means the game's face.
    const Font* font = nullptr;
    float size = 28;
    /// A multiple of the face's own line height.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Breaks lines at spaces (and inside words too long for a line) to fit the box's width.
    bool wrap = true;
    /// Uses the largest size from `minSize` to `maxSize` at which the text fits the box.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Quenvar
