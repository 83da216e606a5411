#pragma once

#include <string>
#include <string_view>

#include "data/tables/LocalDataBase.h"

namespace Quenvar::Music::Data {

/// One interface text in both languages.
class LocalisitionConfigData : public LocalDataBase {
public:
    LocalisitionConfigData() = default;
    LocalisitionConfigData(std::string key, std::string english, std::string vietnamese)
        : key(std::move(key)), en_value(std::move(english)), vi_value(std::move(vietnamese)) {}

    /// Texts write a line break as a backslash and an n; this row holds the line feed itself.
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::string key;
    std::string en_value;
    std::string vi_value;
};

}  // namespace Quenvar::Music::Data
