/*
 * Returns a set start moment plus the engine's unscaled time, or the system clock when none is
 * set.
 */
#include "engine/WallClock.h"

#include <charconv>
#include <chrono>
#include <string>

#include "engine/Time.h"
#include "engine/host/Settings.h"

namespace Quenvar::WallClock {

std::int64_t NowMilliseconds() {
    std::string fixed = Settings::Current().Get("NOW");
    std::int64_t seconds = 0;
    auto [end, error] = std::from_chars(fixed.data(), fixed.data() + fixed.size(), seconds);
    // The whole text has to parse: "1700000000" counts, while "1700000000s" falls through to the
    // system clock.
    if (!fixed.empty() && error == std::errc() && end == fixed.data() + fixed.size())
        return seconds * 1000 + std::int64_t(Time::Unscaled() * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Quenvar::WallClock
