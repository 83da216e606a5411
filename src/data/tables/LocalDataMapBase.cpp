/*
 * Walks the data rows on behalf of the tables' `SetMap` and adds the position to whatever a row
 * parser throws, ending at the first bad row.
 */
#include "data/tables/LocalDataMapBase.h"

#include <fmt/format.h>

#include "data/tables/TableError.h"

namespace Quenvar::Music::Data {

void LocalDataMapBase::ForEachRow(std::span<const std::string_view> rows,
                                  const std::function<void(std::string_view)>& parse) {
    for (std::size_t index = 1; index < rows.size(); ++index) {
        int line = int(index + 1);
        try {
            parse(rows[index]);
        } catch (const std::exception& error) {
            throw TableError(fmt::format("line {}: {}", line, error.what()), line);
        }
    }
}

}  // namespace Quenvar::Music::Data
