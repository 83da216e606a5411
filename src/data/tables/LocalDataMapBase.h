#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace Quenvar::Music::Data {

/// One design table.
class LocalDataMapBase {
public:
    virtual ~LocalDataMapBase() = default;

    /// Empties the table and fills it from every line of its text, header first. Throws `TableError`,
    /// naming the line, when a row cannot be read.
    virtual void SetMap(std::span<const std::string_view> rows) = 0;

protected:
    /// Calls `parse` on each line after the header, in order; an error from it is given the line number.
    static void ForEachRow(std::span<const std::string_view> rows,
                           const std::function<void(std::string_view)>& parse);
};

}  // namespace Quenvar::Music::Data
