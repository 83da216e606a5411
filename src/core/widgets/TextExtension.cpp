#include "core/widgets/TextExtension.h"

#include <string>

#include "engine/render/Utf8.h"

namespace Quenvar::Music::TextExtension {
namespace {

constexpr std::string_view Ellipsis = "...";

/// The byte length of the first `count` characters of `text`.
std::size_t BytesOf(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count && at < text.size(); ++i) Utf8::Next(text, at);
    return at;
}

/// How many leading characters of `str` fit on one line of the label's width.
std::size_t FittingOnOneLine(Label& label, std::string_view str) {
    float width = label.Transform().Size().x;
    std::size_t lo = 0, hi = Utf8::Length(str);
    // Widths grow with every character, so the longest prefix that fits is found by halving.
    while (lo < hi) {
        std::size_t mid = (lo + hi + 1) / 2;
        label.SetText(str.substr(0, BytesOf(str, mid)));
        if (label.PreferredWidth() <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace

void SetTextWidthEllipsis(Label& text, std::string_view str) {
    std::size_t length = Utf8::Length(str);
    std::size_t visible = text.Wrap() ? text.VisibleCharacters(str) : FittingOnOneLine(text, str);
    if (visible >= length) {
        text.SetText(str);
        return;
    }
    std::size_t kept = visible >= Ellipsis.size() ? visible - Ellipsis.size() : 0;
    text.SetText(std::string(str.substr(0, BytesOf(str, kept))) + std::string(Ellipsis));
}

}  // namespace Quenvar::Music::TextExtension
