#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// Why a remote update failed.
enum class UpdateErrorCode : std::int32_t {
    ErrorUnreachable = 0,
    ErrorConnectFail = 1,
    ErrorServer = 2,
    ErrorTimeout = 3,
    ErrorVerify = 4,
    ErrorUnknown = 5,
};

}  // namespace Quenvar::Music
