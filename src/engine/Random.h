#pragma once

#include <cstdint>

/// The game's random numbers. Main thread only, so that a seed replays a whole run.
namespace Quenvar::Random {

void Seed(std::uint64_t seed);

/// A whole number from `min` up to but not including `end`; `min` when there is none.
int Range(int min, int end);

}  // namespace Quenvar::Random
