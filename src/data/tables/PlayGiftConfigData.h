#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/LocalDataBase.h"
#include "data/tables/RewardData.h"

namespace Quenvar::Music::Data {

/// A reward that a gift tile can carry, with its weight against a random draw.
class PlayGiftConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::int32_t rate = 0;
    RewardData reward;
};

}  // namespace Quenvar::Music::Data
