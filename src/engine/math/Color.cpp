/*
 * Parses hexadecimal colour text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Quenvar {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first non-hex character, so "#12345G" fails the end check.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return Hex(value);
    // "#FF000080" splits into 0xFF0000 and alpha 128 / 255, about 0.5.
    return Hex(value >> 8, float(value & 0xFF) / 255);
}

}  // namespace Quenvar
