#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/CostType.h"
#include "data/tables/LocalDataBase.h"

namespace Quenvar::Music::Data {

/// One album of built-in songs.
class GameAlbumsConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::string albumName;
    std::string singer;
    /// Names of the album's pictures.
    std::string albumImage;
    std::string albumBanner;
    CostType costType = CostType::CostType_Gold;
    float costValue = 0;
};

}  // namespace Quenvar::Music::Data
