#include "data/Dates.h"

#include <chrono>
#include <ctime>

namespace Quenvar::Music::Data::Dates {
namespace {

std::tm LocalTime(std::int64_t ms) {
    // Floor, so that a stamp just before the epoch lands on the day before.
    std::time_t seconds = std::time_t(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// The local date as a day count, so that two dates subtract across months and years.
std::int64_t LocalDayNumber(std::int64_t ms) {
    std::tm local = LocalTime(ms);
    using namespace std::chrono;
    year_month_day date{year(local.tm_year + 1900), month(unsigned(local.tm_mon + 1)),
                        day(unsigned(local.tm_mday))};
    return sys_days(date).time_since_epoch().count();
}

}  // namespace

int GetDiffDay(std::int64_t stampMs, std::int64_t nowMs) {
    std::int64_t elapsed = nowMs - stampMs;
    if (elapsed >= MillisecondsPerDay) return int(elapsed / MillisecondsPerDay);
    return int(LocalDayNumber(nowMs) - LocalDayNumber(stampMs));
}

std::int64_t EndOfDay(std::int64_t nowMs) {
    std::tm local = LocalTime(nowMs);
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    local.tm_isdst = -1;
    return std::int64_t(std::mktime(&local)) * 1000;
}

}  // namespace Quenvar::Music::Data::Dates
