#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/CostType.h"
#include "data/tables/LocalDataBase.h"
#include "data/tables/SongUnlockType.h"

namespace Quenvar::Music::Data {

/// One built-in song.
class GameSongsConfigData : public LocalDataBase {
public:
    void InitWithStr(std::string_view strData, char splitChar) override;

    std::string songName;
    std::int32_t albumID = 0;
    /// The artist.
    std::string authur;
    std::string audioName;
    std::string songImage;
    /// The player level at which the song joins the player's level list.
    std::int32_t unlockLevel = 0;
    SongUnlockType unlockType = SongUnlockType::SongUnlockType_Level;
    /// Value 2 (no member) when the cell is empty.
    CostType unlockCost = CostType(2);
    float unlockValue = 0;
    std::int32_t difficultLevel = 0;
};

}  // namespace Quenvar::Music::Data
