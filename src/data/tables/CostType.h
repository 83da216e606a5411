#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quenvar::Music::Data {

/// What a store row, album, song or level costs.
enum class CostType : std::int32_t {
    CostType_Gold = 0,
    CostType_Diamon = 1,
    /// Watching an advertisement.
    CostType_Ads = 3,
    /// Free of charge; the time of the last claim is kept per shop type.
    CostType_Free = 4,
};

inline constexpr std::array<std::pair<std::string_view, CostType>, 4> CostTypeNames{{
    {"CostType_Gold", CostType::CostType_Gold},
    {"CostType_Diamon", CostType::CostType_Diamon},
    {"CostType_Ads", CostType::CostType_Ads},
    {"CostType_Free", CostType::CostType_Free},
}};

}  // namespace Quenvar::Music::Data
