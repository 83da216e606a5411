#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/ESubSys.h"

/// Numbers, sums, times and dates as the game shows them. Numbers are grouped by "," with a "." point
/// whatever the machine's locale; `pattern` then replaces each ",".
namespace Quenvar::Music::PubMethod {

/// The score in whole digits grouped by thousands: 1234567 with "." gives "1.234.567".
std::string FormatScore(std::int64_t score, std::string_view pattern = ",");
/// A short sum: below 1000 as it is, then in thousands (K), millions (M) or billions (B) to two
/// decimals: 1500 gives "1.5K", 2345678 "2.35M", 999999 "1000K". Below 0 gives "0".
std::string FormatCurrency(std::int64_t value, std::string_view pattern = ",");
/// A song length as minutes and two-digit seconds, "1:05"; with `padMinutes`, "01:05".
std::string FormatDuration(int seconds, bool padMinutes = false);

/// Days from a Unix-millisecond stamp to now: whole days once a day or more has passed, else the number
/// of local midnights between them (1 for a stamp before last midnight). Above 0 means a new day.
int GetDiffDay(std::int64_t milisecond);
int GetDiffDay(std::int64_t milisecond, std::int64_t nowMilliseconds);
/// Unix milliseconds of the system clock.
std::int64_t NowMilliseconds();

/// The screen's member name in lower case, as "mainmenu_sys"; for event logs.
std::string GetSceneName(ESubSys current);

}  // namespace Quenvar::Music::PubMethod
