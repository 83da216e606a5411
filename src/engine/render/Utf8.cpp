/*
 * Decodes and encodes UTF-8 one codepoint at a time. Next is the decoder that Sanitised, Length
 * and Lowercase loop over, each passing the position it advances, and Append is the encoder. Next
 * moves on by at least one byte, even on malformed input, so those loops end.
 */
#include "engine/render/Utf8.h"

#include <utf8proc.h>

namespace Quenvar::Utf8 {

// Needs `at` below `text.size()`, as the first byte is read unchecked.
char32_t Next(std::string_view text, std::size_t& at) {
    // Plain char may be signed, and 0xC3 would then compare as a negative number.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so refusing them here leaves lengths
    // 3 and 4 for the overlong test below.
    int length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return Replacement;
    }
    // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F: 2, then 0x82, then 0x20AC.
    char32_t codepoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            // Skipping the lead alone lets a good character right after it still be read.
            ++at;
            return Replacement;
        }
        codepoint = codepoint << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are malformed too.
    bool overlong = (length == 3 && codepoint < 0x800) || (length == 4 && codepoint < 0x10000);
    if (overlong || (codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint > 0x10FFFF) {
        ++at;
        return Replacement;
    }
    at += std::size_t(length);
    return codepoint;
}

void Append(std::string& into, char32_t c) {
    if (c < 0x80) {
        into += char(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9.
        into += char(0xC0 | (c >> 6));
        into += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        into += char(0xE0 | (c >> 12));
        into += char(0x80 | ((c >> 6) & 0x3F));
        into += char(0x80 | (c & 0x3F));
    } else {
        into += char(0xF0 | (c >> 18));
        into += char(0x80 | ((c >> 12) & 0x3F));
        into += char(0x80 | ((c >> 6) & 0x3F));
        into += char(0x80 | (c & 0x3F));
    }
}

std::string Sanitised(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        char32_t c = Next(text, at);
        // A real U+FFFD spans three bytes and is copied as it stands; a malformed sequence spans
        // one.
        if (c == Replacement && !(at - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD")) {
            Append(clean, c);
        } else {
            clean.append(text.substr(start, at - start));
        }
    }
    return clean;
}

// Also covers the zero-width joiner and the variation selectors.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) Next(text, at);
    return count;
}

std::string_view Category(char32_t codepoint) {
    // Settled before the cast to a signed type, where a huge value would turn negative.
    if (codepoint > 0x10FFFF) return "Cn";
    return utf8proc_category_string(utf8proc_int32_t(codepoint));
}

std::string Lowercase(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        Append(lower, char32_t(utf8proc_tolower(utf8proc_int32_t(Next(text, at)))));
    return lower;
}

}  // namespace Quenvar::Utf8
