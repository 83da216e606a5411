#pragma once

#include <string_view>

namespace Quenvar::Music {

// A search's order and safe-search level; their member names are what the query sends.

enum class YoutubeSearchOrderFilter {
    none = 0,
    date = 1,
    rating = 2,
    relevance = 3,
    title = 4,
    videoCount = 5,
    viewCount = 6
};
enum class YoutubeSafeSearchFilter { none = 0, moderate = 1, strict = 2 };

std::string_view MemberName(YoutubeSearchOrderFilter order);
std::string_view MemberName(YoutubeSafeSearchFilter safeSearch);

}  // namespace Quenvar::Music
