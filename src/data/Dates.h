#pragma once

#include <cstdint>

/// Calendar arithmetic on Unix-millisecond stamps, in the local time zone, for the daily features.
namespace Quenvar::Music::Data::Dates {

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;

/// The days from `stampMs` to `nowMs`: the whole days elapsed once a full day has passed, else the
/// calendar days between their local dates (0 on the same date, 1 after midnight). A stamp in the
/// future gives 0 or less. Callers take a result above 0 for a new day.
int GetDiffDay(std::int64_t stampMs, std::int64_t nowMs);

/// 23:59:59 local time on the day of `nowMs`, in Unix milliseconds: the moment of the daily reset.
std::int64_t EndOfDay(std::int64_t nowMs);

}  // namespace Quenvar::Music::Data::Dates
