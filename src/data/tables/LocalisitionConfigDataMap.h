#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/tables/LocalDataMapBase.h"
#include "data/tables/LocalisitionConfigData.h"

namespace Quenvar::Music::Data {

/// The interface texts by key.
class LocalisitionConfigDataMap : public LocalDataMapBase {
public:
    /// Throws on a repeated key.
    void SetMap(std::span<const std::string_view> rows) override;

    /// The text of `key` in the current language: from this table, else from the built-in texts, else
    /// the key itself. An empty key gives the empty text, and a language other than English or
    /// Vietnamese gives the key. An empty text is returned as it is, without the other language.
    std::string GetLocalisitionValue(std::string_view key) const;

    std::unordered_map<std::string, LocalisitionConfigData> datas;
};

}  // namespace Quenvar::Music::Data
