#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The device's memory class, which sets the menu's shape and whether device songs can become levels.
enum class MemoryType : std::int32_t {
    /// At most 1 GB.
    WeakMem = 0,
    /// At most 1.5 GB.
    LowMem = 1,
    HighMem = 2,
};

/// The class of a device with `megabytes` of memory.
MemoryType MemoryTypeOf(int megabytes);

}  // namespace Quenvar::Music
