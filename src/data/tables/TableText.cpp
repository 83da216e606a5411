/*
 * Splits table text into lines and cells and converts cells to values. The splitters and `Trim`
 * return views into the caller's text, so that text must outlive them. The number readers trim
 * first, treat an empty cell as 0 and demand that the whole remainder is consumed.
 */
#include "data/tables/TableText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Quenvar::Music::Data::TableText {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

template <class Integer>
Integer ParseInteger(std::string_view cell) {
    std::string_view text = Trim(cell);
    // `from_chars` reports an error on empty input, so the empty cell is settled first.
    if (text.empty()) return 0;
    // from_chars takes '-' but not '+'.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    // For 32 bits, "2147483647" fits and "2147483648" is out of range. "12x" stops at the 'x', so
    // `end` falls short and the cell is rejected; "+-5" keeps its plus and is rejected too.
    Integer value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw TableError(fmt::format("'{}' is out of range", cell));
    if (error != std::errc() || end != text.data() + text.size())
        throw TableError(fmt::format("'{}' is not a whole number", cell));
    return value;
}

}  // namespace

std::vector<std::string_view> Lines(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    return SplitCells(text, '\n');
}

// "a;;b" gives "a", "" and "b", and an empty line gives one empty cell.
std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    while (true) {
        std::size_t at = line.find(separator);
        cells.push_back(line.substr(0, at));
        // Must come before the prefix is removed: `npos + 1` wraps to 0, and the loop would never
        // end.
        if (at == line.npos) return cells;
        line.remove_prefix(at + 1);
    }
}

std::string_view Cell(const std::vector<std::string_view>& cells, std::size_t index) {
    if (index >= cells.size())
        throw TableError(
            fmt::format("the row has {} cells but the table reads at least {}", cells.size(), index + 1));
    return cells[index];
}

std::string_view Trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos) return {};
    // `first` exists, so the backward search finds a character too. In " 12 " they are 1 and 2, a
    // length of 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::int32_t ParseInt(std::string_view cell) {
    return ParseInteger<std::int32_t>(cell);
}

std::int64_t ParseLong(std::string_view cell) {
    return ParseInteger<std::int64_t>(cell);
}

float ParseFloat(std::string_view cell) {
    // Commas are dropped wherever they stand: "1,250.5" reads as 1250.5, and a cell of commas
    // alone as 0.
    std::string text;
    for (char c : Trim(cell)) {
        if (c != ',') text += c;
    }
    if (text.empty()) return 0;
    std::string_view digits = text;
    if (digits.front() == '+' && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` accepts "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw TableError(fmt::format("'{}' is not a number", cell));
    return value;
}

bool ParseBool(std::string_view cell) {
    std::string_view text = Trim(cell);
    if (text.empty() || EqualIgnoringCase(text, "false")) return false;
    if (EqualIgnoringCase(text, "true")) return true;
    throw TableError(fmt::format("'{}' is neither true nor false", cell));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, independent of locale; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Ends `ParseEnum` for a cell that is empty or neither a listed name nor made of digits and signs.
void ThrowUnknownName(std::string_view typeName, std::string_view cell) {
    throw TableError(fmt::format("'{}' is not a {}", cell, typeName));
}

}  // namespace Quenvar::Music::Data::TableText
