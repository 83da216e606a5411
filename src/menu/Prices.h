#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records/UserData.h"
#include "data/tables/CostType.h"

/// Prices in gold and diamonds as the menu charges them. The tables write prices as floats; a price is
/// made a whole number once, here, and everything after is whole-number arithmetic, so a balance stays
/// exact however large it grows.
namespace Quenvar::Music::Prices {

/// The table's price as a whole number, to the nearest; never below 0.
std::int64_t Whole(float price);
/// Whether the cost is paid from a balance: gold or diamonds.
bool IsCurrency(Data::CostType costType);
/// The balance that pays a cost of that type; none for a cost that no balance pays.
std::optional<std::int64_t> Balance(const Data::UserData& player, Data::CostType costType);
/// The player-record key of that balance ("gold", "diamon"); empty for other cost types.
std::string_view Key(Data::CostType costType);
/// The balance left after paying `price`, when it is enough (a price equal to the balance is); none
/// otherwise, and for a cost that no balance pays.
std::optional<std::int32_t> AfterPaying(const Data::UserData& player, Data::CostType costType, float price);
/// The price as shown on a button: whole, no decimals.
std::string Text(float price);

}  // namespace Quenvar::Music::Prices
