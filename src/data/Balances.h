#pragma once

#include <cstdint>

/// Gold, diamonds and lives as the player record holds them: whole numbers within 32 bits, never below
/// 0. Every change of a balance is worked out here in 64 bits and then held within that range, so that a
/// balance near the top stops there rather than wrapping round to a debt that would then be saved.
namespace Quenvar::Music::Data::Balances {

/// `balance` held within 0 and the largest 32-bit integer.
std::int32_t Clamped(std::int64_t balance);

/// `balance` after adding `change` (a payment is a negative change), held within the same range.
std::int32_t Changed(std::int32_t balance, std::int64_t change);

}  // namespace Quenvar::Music::Data::Balances
