#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/TableError.h"

/// The cell rules of the design tables' text: ';' columns, numbers written as in English whatever the
/// device's language, enumerations by member name. Every reader throws `TableError` on a bad cell.
namespace Quenvar::Music::Data::TableText {

/// The lines of a table's text: one line end at the very end is dropped, every other line feed
/// separates two lines, so a second line end at the end makes an empty row.
std::vector<std::string_view> Lines(std::string_view text);

/// The cells of one line; empty cells count, so n separators give n + 1 cells.
std::vector<std::string_view> SplitCells(std::string_view line, char separator);

/// Cell `index`, or an error naming how many cells the row has and how many the table reads.
std::string_view Cell(const std::vector<std::string_view>& cells, std::size_t index);

std::string_view Trim(std::string_view text);

/// A decimal integer with an optional sign and white space around it; empty (or only white space) is 0.
std::int32_t ParseInt(std::string_view cell);
std::int64_t ParseLong(std::string_view cell);

/// A decimal number with '.' for the point, an optional sign and exponent; ',' groups thousands and is
/// skipped; empty is 0.
float ParseFloat(std::string_view cell);

/// "true" or "false" in any case; empty is false.
bool ParseBool(std::string_view cell);

/// The member named in `cell` ("RewardType_Gold"), or the value of a decimal number. Names compare
/// exactly unless `ignoreCase`. An empty cell or an unknown name is an error.
template <class Enum, std::size_t Count>
Enum ParseEnum(std::string_view cell, const std::array<std::pair<std::string_view, Enum>, Count>& names,
               std::string_view typeName, bool ignoreCase = false);

bool EqualIgnoringCase(std::string_view a, std::string_view b);

[[noreturn]] void ThrowUnknownName(std::string_view typeName, std::string_view cell);

template <class Enum, std::size_t Count>
Enum ParseEnum(std::string_view cell, const std::array<std::pair<std::string_view, Enum>, Count>& names,
               std::string_view typeName, bool ignoreCase) {
    std::string_view name = Trim(cell);
    if (name.empty()) ThrowUnknownName(typeName, cell);
    for (const auto& [memberName, value] : names) {
        if (ignoreCase ? EqualIgnoringCase(name, memberName) : name == memberName) return value;
    }
    bool number = name.find_first_not_of("+-0123456789") == name.npos;
    if (!number) ThrowUnknownName(typeName, cell);
    return Enum(ParseInt(name));
}

}  // namespace Quenvar::Music::Data::TableText
