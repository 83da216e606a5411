#pragma once

#include <cstdint>

/// The date and time of day, for the game's calendar: lives coming back, daily rewards, end of day.
namespace Quenvar::WallClock {

/// Unix milliseconds now. With QUENVAR_NOW (Unix seconds) set, the clock starts at that moment and runs
/// with the engine's unscaled time, so a test or a recorded run sees the same dates every time.
std::int64_t NowMilliseconds();

}  // namespace Quenvar::WallClock
