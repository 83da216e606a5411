/*
 * Turns a table's float price into whole units and checks it against the player's gold or
 * diamonds. AfterPaying and Text both go through Whole, so the amount on a button is the amount
 * compared and subtracted.
 */
#include "menu/Prices.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "data/Balances.h"

namespace Quenvar::Music::Prices {

std::int64_t Whole(float price) {
    if (!std::isfinite(price) || price <= 0) return 0;
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    double rounded = std::nearbyint(double(price));
    // Far beyond any balance: it can never be paid.
    if (rounded > double(std::numeric_limits<std::int64_t>::max() / 2))
        return std::numeric_limits<std::int64_t>::max() / 2;
    return std::int64_t(rounded);
}

bool IsCurrency(Data::CostType costType) {
    return costType == Data::CostType::CostType_Gold || costType == Data::CostType::CostType_Diamon;
}

std::optional<std::int64_t> Balance(const Data::UserData& player, Data::CostType costType) {
    switch (costType) {
        case Data::CostType::CostType_Gold: return player.gold;
        case Data::CostType::CostType_Diamon: return player.diamon;
        default: return std::nullopt;
    }
}

std::string_view Key(Data::CostType costType) {
    switch (costType) {
        case Data::CostType::CostType_Gold: return "gold";
        case Data::CostType::CostType_Diamon: return "diamon";
        default: return {};
    }
}

std::optional<std::int32_t> AfterPaying(const Data::UserData& player, Data::CostType costType, float price) {
    std::optional<std::int64_t> balance = Balance(player, costType);
    std::int64_t whole = Whole(price);
    // A negative balance never passes, since `whole` is at least 0. With a balance of 100, a price
    // of 99.6 rounds to 100 and still passes.
    if (!balance || whole > *balance) return std::nullopt;
    return Data::Balances::Changed(std::int32_t(*balance), -whole);
}

std::string Text(float price) {
    return fmt::format("{}", Whole(price));
}

}  // namespace Quenvar::Music::Prices
