#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace Quenvar {

/// A typeface, opened at any pixel size on demand so that text is rasterised at the size it is shown.
/// Characters it lacks come from its fallbacks (a face with the symbols and every Latin letter), so a
/// label never shows a missing-glyph box. Fonts live for the run; reach them by name.
class Font {
public:
    /// One stretch of a line drawn by one face.
    struct Run {
        const Font* face;
        std::size_t begin;
        std::size_t end;
    };
    /// What a face measures at one size, in pixels.
    struct Metrics {
        int ascent = 0;
        /// Below the baseline, as a positive number.
        int descent = 0;
        int height = 0;
        int lineSkip = 0;
    };

    /// "Quicksand-Medium", "Quicksand-Bold", "Arial" (the built-in face), "Arial Bold"; a trailing ".ttf"
    /// is ignored. Null when no such font is installed.
    static const Font* Find(std::string_view name);
    /// The game's text face.
    static const Font& Default();
    /// The built-in face, which labels in another language than English are set in: the game's own, which
    /// draws Vietnamese as well.
    static const Font& BuiltIn();
    /// The built-in face in the weight of `face` (null is the game's face): bold for a bold face, so
    /// that a title set in it for another language keeps its weight.
    static const Font& BuiltInLike(const Font* face);
    /// Opens a font file directly, with the usual fallbacks. Null when it cannot be read.
    static const Font* Open(const std::string& path, std::string name);

    Font(const Font&) = delete;
    ~Font();

    const std::string& Name() const { return name; }
    /// Whether the face is of a bold weight, as its name says.
    bool IsBold() const;
    Metrics MetricsAt(int pixelSize) const;
    /// Whether this face itself has a glyph for `codepoint`.
    bool Has(char32_t codepoint) const;
    /// Splits one line (no line breaks) into runs by the face that draws each character.
    void Runs(std::string_view line, std::vector<Run>& into) const;
    /// The kerned width in pixels of `text` in this face alone.
    int Width(std::string_view text, int pixelSize) const;
    /// The width of a line, run by run, as it will be drawn.
    int LineWidth(std::string_view line, int pixelSize) const;
    /// How far the tallest character of `text` reaches above the face's ascent: where the rasteriser
    /// lowers the baseline to make room (stacked capitals), so drawing must raise the picture by as much.
    int Overshoot(std::string_view text, int pixelSize) const;

    /// The underlying face at a size, for the text renderer. Null for sizes out of range.
    _TTF_Font* Face(int pixelSize) const;

    /// Smallest and largest sizes a face opens at; sizes outside are clamped.
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 512;

private:
    Font(std::string name, std::string bytes);
    friend class FontLibrary;

    std::string name;
    std::string bytes;
    mutable std::vector<_TTF_Font*> sizes;
    std::vector<const Font*> fallbacks;
    mutable std::string scratch;
};

}  // namespace Quenvar
