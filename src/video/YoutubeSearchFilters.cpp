/*
 * Turns a search's order and safe-search settings into the words a query carries, one word for
 * each enumerator.
 */
#include "video/YoutubeSearchFilters.h"

namespace Quenvar::Music {

std::string_view MemberName(YoutubeSearchOrderFilter order) {
    switch (order) {
        case YoutubeSearchOrderFilter::none: return "none";
        case YoutubeSearchOrderFilter::date: return "date";
        case YoutubeSearchOrderFilter::rating: return "rating";
        case YoutubeSearchOrderFilter::relevance: return "relevance";
        case YoutubeSearchOrderFilter::title: return "title";
        case YoutubeSearchOrderFilter::videoCount: return "videoCount";
        case YoutubeSearchOrderFilter::viewCount: return "viewCount";
    }
    // Reached only by a value cast from outside the enumerators; the switch has no default label,
    // so compilers can warn when an enumerator is added without a case.
    return "none";
}

std::string_view MemberName(YoutubeSafeSearchFilter safeSearch) {
    switch (safeSearch) {
        case YoutubeSafeSearchFilter::none: return "none";
        case YoutubeSafeSearchFilter::moderate: return "moderate";
        case YoutubeSafeSearchFilter::strict: return "strict";
    }
    return "none";
}

}  // namespace Quenvar::Music
