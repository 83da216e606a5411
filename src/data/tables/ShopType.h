#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quenvar::Music::Data {

/// What a store row sells; also the key of the player's free-claim times.
enum class ShopType : std::int32_t {
    ShopType_Gold = 0,
    ShopType_Life = 1,
    ShopType_Diamon = 2,
    ShopType_Energy = 7,
};

inline constexpr std::array<std::pair<std::string_view, ShopType>, 4> ShopTypeNames{{
    {"ShopType_Gold", ShopType::ShopType_Gold},
    {"ShopType_Life", ShopType::ShopType_Life},
    {"ShopType_Diamon", ShopType::ShopType_Diamon},
    {"ShopType_Energy", ShopType::ShopType_Energy},
}};

}  // namespace Quenvar::Music::Data
