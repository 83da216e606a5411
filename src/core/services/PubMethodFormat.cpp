#include "core/services/PubMethodFormat.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "data/Dates.h"
#include "engine/WallClock.h"

namespace Quenvar::Music::PubMethod {
namespace {

std::string Grouped(std::int64_t value) {
    // Unsigned, so that the most negative value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string ReplaceCommas(std::string text, std::string_view pattern) {
    std::string out;
    for (char c : text) {
        if (c == ',') {
            out += pattern;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FormatScore(std::int64_t score, std::string_view pattern) {
    return ReplaceCommas(Grouped(score), pattern);
}

std::string FormatCurrency(std::int64_t value, std::string_view pattern) {
    if (value < 0) return "0";
    if (value < 1000) return std::to_string(value);
    // Worked in single precision, as sums are shown: 999999 comes to 999.999, which rounds to 1000K.
    float x;
    const char* suffix;
    if (value <= 999999) {
        x = float(value) / 1000.0f;
        suffix = "K";
    } else if (value < 1000000000) {
        x = float(value) / 1000000.0f;
        suffix = "M";
    } else {
        x = float(value) / 1000000000.0f;
        suffix = "B";
    }
    // Halves go to even, as the default rounding mode does.
    double rounded = std::nearbyint(double(x) * 100) / 100;
    return ReplaceCommas(fmt::format("{}{}", rounded, suffix), pattern);
}

std::string FormatDuration(int seconds, bool padMinutes) {
    int minutes = seconds / 60;
    int rest = seconds - minutes * 60;
    return padMinutes ? fmt::format("{:02}:{:02}", minutes, rest) : fmt::format("{}:{:02}", minutes, rest);
}

int GetDiffDay(std::int64_t milisecond) {
    return GetDiffDay(milisecond, NowMilliseconds());
}

int GetDiffDay(std::int64_t milisecond, std::int64_t nowMilliseconds) {
    // The save records count days by the same rule.
    return Data::Dates::GetDiffDay(milisecond, nowMilliseconds);
}

std::int64_t NowMilliseconds() {
    return WallClock::NowMilliseconds();
}

std::string GetSceneName(ESubSys current) {
    std::string name(ToString(current));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace Quenvar::Music::PubMethod
