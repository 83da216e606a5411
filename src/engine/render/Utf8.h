#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Reading UTF-8 a character at a time, for text layout.
namespace Quenvar::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// The character at `at`, moving `at` past it. A malformed sequence reads as one replacement character
/// and moves on by one byte.
char32_t Next(std::string_view text, std::size_t& at);
/// Text with every malformed sequence replaced, so that the rasteriser never refuses a line.
std::string Sanitised(std::string_view text);
void Append(std::string& into, char32_t codepoint);
/// Marks that draw over the letter before them: a line is never broken before one.
bool IsCombining(char32_t codepoint);
/// The number of characters.
std::size_t Length(std::string_view text);
/// The character's Unicode general category as its two-letter name: "Lu", "Zs", "So", "Cc", ...; "Cn" for
/// one that is not assigned.
std::string_view Category(char32_t codepoint);
/// Every letter in its lower case, for searches that ignore case; malformed sequences become replacements.
std::string Lowercase(std::string_view text);

}  // namespace Quenvar::Utf8
