/*
 * Keeps the interface texts in a hash map and resolves a key through the table, then the built-in
 * texts, then the key itself.
 */
#include "data/tables/LocalisitionConfigDataMap.h"

#include <fmt/format.h>

#include "data/StaticData.h"
#include "data/tables/TableError.h"

namespace Quenvar::Music::Data {

void LocalisitionConfigDataMap::SetMap(std::span<const std::string_view> rows) {
    datas.clear();
    ForEachRow(rows, [this](std::string_view line) {
        LocalisitionConfigData row;
        row.InitWithStr(line, ';');
        // Copied, not moved, so that the stored row keeps its own `key`.
        std::string key = row.key;
        // `emplace` may already have moved from `key` and `row` when it finds a duplicate, so the
        // message takes the key from `line`.
        if (!datas.emplace(std::move(key), std::move(row)).second)
            throw TableError(fmt::format("the key '{}' is listed twice", line.substr(0, line.find(';'))));
    });
}

std::string LocalisitionConfigDataMap::GetLocalisitionValue(std::string_view key) const {
    if (key.empty()) return {};
    auto found = datas.find(std::string(key));
    const LocalisitionConfigData* row = found != datas.end() ? &found->second : StaticData::BuiltInText(key);
    return row ? StaticData::InCurrentLanguage(*row) : std::string(key);
}

}  // namespace Quenvar::Music::Data
