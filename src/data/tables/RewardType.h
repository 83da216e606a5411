#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quenvar::Music::Data {

/// What a reward gives. Tables name the members; save records store the values.
enum class RewardType : std::int32_t {
    RewardType_Exp = 0,
    RewardType_Gold = 1,
    RewardType_Diamon = 2,
    RewardType_Life = 3,
    RewardType_Energy = 6,
};

inline constexpr std::array<std::pair<std::string_view, RewardType>, 5> RewardTypeNames{{
    {"RewardType_Exp", RewardType::RewardType_Exp},
    {"RewardType_Gold", RewardType::RewardType_Gold},
    {"RewardType_Diamon", RewardType::RewardType_Diamon},
    {"RewardType_Life", RewardType::RewardType_Life},
    {"RewardType_Energy", RewardType::RewardType_Energy},
}};

}  // namespace Quenvar::Music::Data
