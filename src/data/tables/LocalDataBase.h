#pragma once

#include <cstdint>
#include <string_view>

namespace Quenvar::Music::Data {

/// One row of a design table, read from one line of its text.
class LocalDataBase {
public:
    virtual ~LocalDataBase() = default;

    /// Reads the row's cells from `strData`; throws `TableError` when a cell is missing or malformed.
    virtual void InitWithStr(std::string_view strData, char splitChar) = 0;

    /// The cell readers of every table: an empty cell is 0 (false).
    static std::int32_t GetInt(std::string_view cell);
    static float GetFloat(std::string_view cell);
    static bool GetBool(std::string_view cell);

    /// Filled only by the tables that have an id column.
    std::int32_t id = 0;
};

}  // namespace Quenvar::Music::Data
