#include "data/Balances.h"

#include <algorithm>
#include <limits>

namespace Quenvar::Music::Data::Balances {

std::int32_t Clamped(std::int64_t balance) {
    return std::int32_t(std::clamp<std::int64_t>(balance, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Changed(std::int32_t balance, std::int64_t change) {
    // A change from outside the 32-bit range cannot overflow 64 bits: it is held first.
    change = std::clamp<std::int64_t>(change, -std::int64_t(std::numeric_limits<std::uint32_t>::max()),
                                      std::numeric_limits<std::uint32_t>::max());
    return Clamped(std::int64_t(balance) + change);
}

}  // namespace Quenvar::Music::Data::Balances
