#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// Where the asset updater is. The boot screen waits for `StateFinished`.
enum class UpdateState : std::int32_t {
    StateInit = 0,
    StateCheckVersion = 1,
    StateUpdate = 2,
    StateVerify = 3,
    StateFinished = 4,
    StateFailed = 5,
};

}  // namespace Quenvar::Music
