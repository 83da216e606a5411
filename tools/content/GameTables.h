#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Tables.h"
#include "data/tables/LocalDataManager.h"

namespace Quenvar::Content {

/// The design tables as the game itself reads them, for the build to check: a table fails the build
/// exactly when the game would drop it, and the checks across tables see the very values that the game
/// will use, with the line each row came from.
class GameTables {
public:
    /// Reads `text` as the table `name` with the game's reader, and checks it against the build's own
    /// rules too. Returns every problem, by line; the table is kept when the game could read it, but
    /// holds what the game would only when there was no problem at all. Throws for a name that is not a
    /// design table.
    std::vector<Tables::Problem> Read(std::string_view name, std::string_view text);

    /// A table that has been read. Throws when it has not.
    template <class Map>
    const Map& Get() const {
        if (const Map* map = reader.GetDataMap<Map>()) return *map;
        throw std::logic_error("a design table that the checks need has not been read");
    }

    /// The line of the text that row `row` of table `name` was read from, in file order.
    int Line(std::string_view name, std::size_t row) const;

    /// The interface-text keys in file order, which the game keeps by key alone.
    const std::vector<std::string>& TextKeys() const { return textKeys; }

private:
    Music::Data::LocalDataManager reader;
    std::map<std::string, std::vector<int>, std::less<>> rowLines;
    std::vector<std::string> textKeys;
};

}  // namespace Quenvar::Content
