/*
 * Pins down the PubMethod helpers that turn scores, sums, durations, time stamps, paths, file
 * names and song text into the forms the game shows or compares. Most tests run a table of inputs
 * with their exact results through one helper, with the edge cases beside the ordinary ones. The
 * helpers are called without a fixture; only the day differences depend on the machine's time
 * zone, so their stamps are built from local dates.
 */
#include <gtest/gtest.h>

#include <time.h>

#include "core/services/PubMethodFiles.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodUtil.h"

namespace Quenvar::Music {
namespace {

TEST(Formatting, ScoresAreGroupedByThousands) {
    struct Case {
        std::int64_t score;
        std::string_view pattern;
        std::string expected;
    };
    // An empty pattern means no grouping at all. INT64_MIN is here because its magnitude does not
    // fit in an int64_t, so negating it before taking the digits would overflow.
    for (const Case& c : {
             Case{0, ",", "0"},
             Case{999, ",", "999"},
             Case{1000, ",", "1,000"},
             Case{1234567, ".", "1.234.567"},
             Case{1234567, "", "1234567"},
             Case{-1234, ",", "-1,234"},
             Case{INT64_MIN, ",", "-9,223,372,036,854,775,808"},
         })
        EXPECT_EQ(PubMethod::FormatScore(c.score, c.pattern), c.expected) << c.score;
}

TEST(Formatting, SumsAreShortenedToTwoDecimalsOfTheirUnit) {
    struct Case {
        std::int64_t value;
        std::string expected;
    };
    // The unit is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousand and rounds to "1000K", not "1M". Trailing zeros are dropped, as in "1.5K", and
    // negative sums show as "0".
    for (const Case& c : {
             Case{-5, "0"},
             Case{0, "0"},
             Case{999, "999"},
             Case{1000, "1K"},
             Case{1500, "1.5K"},
             Case{12345, "12.35K"},
             Case{999999, "1000K"},
             Case{1000000, "1M"},
             Case{2345678, "2.35M"},
             Case{999999999, "1000M"},
             Case{1000000000, "1B"},
             Case{7250000000, "7.25B"},
         })
        EXPECT_EQ(PubMethod::FormatCurrency(c.value), c.expected) << c.value;
}

TEST(Formatting, DurationsHaveTwoDigitSeconds) {
    EXPECT_EQ(PubMethod::FormatDuration(65), "1:05");
    EXPECT_EQ(PubMethod::FormatDuration(600), "10:00");
    EXPECT_EQ(PubMethod::FormatDuration(9), "0:09");
    // The flag pads the minutes to two digits as well; without it they take only the digits they
    // need.
    EXPECT_EQ(PubMethod::FormatDuration(65, true), "01:05");
}

/// Unix milliseconds of a local date and time.
std::int64_t Local(int year, int month, int day, int hour, int minute = 0) {
    tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Lets mktime work out whether summer time applies on that date; a fixed 0 or 1 could shift
    // the stamp by an hour.
    local.tm_isdst = -1;
    // Widened before the multiplication, so that the milliseconds do not overflow where time_t is
    // narrow.
    return std::int64_t(mktime(&local)) * 1000;
}

// Under 24 hours the dates decide, so two minutes across midnight count as 1. From 24 hours on
// only full days of elapsed time count, so 26 hours that cross two midnights are still 1. A stamp
// ahead of now is cut towards zero: one hour ahead gives 0, 25 hours give -1.
TEST(Formatting, DayDifferencesCountMidnightsUntilADayHasPassedThenWholeDays) {
    struct Case {
        std::int64_t stamp;
        std::int64_t now;
        int expected;
    };
    // Mid-June: no change of clocks near these dates in either hemisphere's usual rules.
    for (const Case& c : {
             Case{Local(2024, 6, 14, 23), Local(2024, 6, 15, 22), 1},         // 23 h, across midnight
             Case{Local(2024, 6, 14, 0, 30), Local(2024, 6, 14, 23, 30), 0},  // 23 h, the same date
             Case{Local(2024, 6, 14, 23, 59), Local(2024, 6, 15, 0, 1), 1},
             Case{Local(2024, 6, 13, 10), Local(2024, 6, 15, 11), 2},   // 49 h
             Case{Local(2024, 6, 13, 23), Local(2024, 6, 15, 1), 1},    // 26 h: whole days, not dates
             Case{Local(2024, 6, 15, 12), Local(2024, 6, 15, 11), 0},   // an hour ahead
             Case{Local(2024, 6, 16, 12), Local(2024, 6, 15, 11), -1},  // a day ahead
         })
        EXPECT_EQ(PubMethod::GetDiffDay(c.stamp, c.now), c.expected) << c.stamp << " to " << c.now;
}

TEST(Formatting, PathsJoinWithOneSlash) {
    EXPECT_EQ(PubMethod::PathCombine("a/", {"b", "c"}), "a/b/c");
    EXPECT_EQ(PubMethod::PathCombine("a", {"b"}), "a/b");
    // A closing backslash already counts as a separator, so no slash is added after it.
    EXPECT_EQ(PubMethod::PathCombine("a\\", {"b"}), "a\\b");
    // An empty base still gets its slash, which turns a relative name into a path from the root.
    EXPECT_EQ(PubMethod::PathCombine("", {"b"}), "/b");
}

TEST(Formatting, OnlyLowerCaseMp3FilesAreSupportedSongs) {
    struct Case {
        std::string_view path;
        bool supported;
        AudioType type;
        std::string_view ext;
    };
    // The match is case-sensitive, so ".MP3" is unknown. Ogg shows that a type can be recognised
    // and still not be supported.
    for (const Case& c : {
             Case{"/music/song.mp3", true, AudioType::MPEG, ".mp3"},
             Case{"/music/song.MP3", false, AudioType::UNKNOWN, ".MP3"},
             Case{"/music/song.ogg", false, AudioType::OGGVORBIS, ".ogg"},
             Case{"/music/song", false, AudioType::UNKNOWN, ""},
         }) {
        // Left unset on purpose of the check below: the helper has to fill in both the type and
        // the extension even when it answers false.
        AudioType type;
        std::string ext;
        EXPECT_EQ(PubMethod::SupportAudioType(c.path, type, ext), c.supported) << c.path;
        EXPECT_EQ(type, c.type) << c.path;
        EXPECT_EQ(ext, c.ext);
    }
}

TEST(Formatting, VietnameseTonesComeOffForSearching) {
    // The đ is a letter of its own, not a d with a combining mark, so Unicode decomposition alone
    // would leave it in place.
    EXPECT_EQ(PubMethod::RemoveVietnameseTone("đường về nhà ở xa"), "duong ve nha o xa");
    EXPECT_TRUE(PubMethod::CheckVietNameseTone("bài hát"));
    EXPECT_FALSE(PubMethod::CheckVietNameseTone("plain song"));
}

// The four bytes form a signed 32-bit number, so an id can be negative. A change of digest or byte
// order would show here.
TEST(Formatting, TextIdsBecomeTheFirstFourBytesOfTheirDigest) {
    EXPECT_EQ(PubMethod::ConvertToInt(""), -645128748);
    EXPECT_EQ(PubMethod::ConvertToInt("abc"), -1739587184);
}

}  // namespace
}  // namespace Quenvar::Music
