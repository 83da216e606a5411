#pragma once

#include <cstdint>

namespace Quenvar::Music::Data {

/// The interface languages.
enum class Language : std::int32_t {
    English = 0,
    Viet = 1,
};

}  // namespace Quenvar::Music::Data
