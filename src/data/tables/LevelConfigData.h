#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"

namespace Quenvar::Music::Data {

/// One player level and the experience that fills it.
class LevelConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::int32_t level = 0;
    std::int32_t exp = 0;
};

}  // namespace Quenvar::Music::Data
