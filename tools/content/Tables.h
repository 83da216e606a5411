#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The design tables' text, beyond what the game's reader makes of it: the rules that the game does not
/// enforce but a table in the build should keep, so that a slip shows as a failed build with its line
/// rather than as a quiet oddity in the game.
namespace Quenvar::Content::Tables {

struct Problem {
    int line = 0;  ///< 1-based; 0 for the file as a whole
    std::string message;
};

/// The names of the tables, in the order that the game loads them.
std::span<const std::string_view> Names();

/// The header line that a table's text starts with: its column names. Throws for a name that is not a
/// design table.
std::string Header(std::string_view name);

/// The build's own rules for the text of table `name`: the header names the columns, every line is
/// UTF-8 with no carriage return, no row has more cells than the table has columns, and no cell has
/// blanks at an end. What the game refuses is the game's reader's to say.
std::vector<Problem> Lint(std::string_view name, std::string_view text);

/// Whether `value` is a declared member of the enumeration that `names` spells out; tables may give a
/// member by its number, and the game keeps any number.
template <class Enum, std::size_t Count>
bool IsMember(Enum value, const std::array<std::pair<std::string_view, Enum>, Count>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const auto& member) { return member.second == value; });
}

/// The member's name as the tables spell it, or its number when it names none.
template <class Enum, std::size_t Count>
std::string Spelled(Enum value, const std::array<std::pair<std::string_view, Enum>, Count>& names) {
    for (const auto& [name, member] : names)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Quenvar::Content::Tables
