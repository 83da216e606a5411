#pragma once

#include <stdexcept>
#include <string>

namespace Quenvar::Music::Data {

/// A design-table text that cannot be read. `line` is the 1-based line of the text that failed, or 0
/// when the fault is in no single line.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& message, int line = 0) : std::runtime_error(message), line(line) {}

    int line;
};

}  // namespace Quenvar::Music::Data
