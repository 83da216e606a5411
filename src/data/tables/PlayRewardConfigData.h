#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"

namespace Quenvar::Music::Data {

/// What finishing a song with a number of stars grants.
class PlayRewardConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::int32_t star = 0;
    std::int32_t gold = 0;
    std::int32_t exp = 0;
};

}  // namespace Quenvar::Music::Data
