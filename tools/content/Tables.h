#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The eleven design tables as the game reads them: one row a line, cells split at ';', a header line
/// first. Checks a table's text against its columns so that a table which the game would drop fails the
/// build instead, with the line to fix.
namespace Quenvar::Content::Tables {

struct Problem {
    int line = 0;  ///< 1-based; 0 for the file as a whole
    std::string message;
};

struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

struct Table {
    std::string name;  ///< the file name without extension, as the game asks for it
    std::vector<Row> rows;

    /// The column's index by its header name; the caller names columns that exist.
    size_t Column(std::string_view column) const;
    /// Cell values as the game reads them (empty cells give 0); only valid once Check found no problem.
    long Int(const Row& row, std::string_view column) const;
    double Float(const Row& row, std::string_view column) const;
    std::string Text(const Row& row, std::string_view column) const;
    /// The enumeration member's name, as declared, or empty for an empty cell.
    std::string Enum(const Row& row, std::string_view column) const;
    /// Whether the row holds the cell at all (the level-price row may stop after its level).
    bool Has(const Row& row, std::string_view column) const;
};

/// The names of the tables, in the order that the game loads them.
const std::vector<std::string>& Names();

/// The header line that a table's text starts with: its column names.
std::string Header(std::string_view name);

/// Parses `text` as the table `name`, collecting every cell that the game would refuse.
Table Parse(std::string_view name, std::string_view text, std::vector<Problem>& problems);

}  // namespace Quenvar::Content::Tables
