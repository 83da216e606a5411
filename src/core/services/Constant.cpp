#include "core/services/Constant.h"

#include "engine/host/Settings.h"

namespace Quenvar::Music::Constant {
namespace {

/// An address with a path and the start of its query: empty when the address is unset, so that nothing
/// can be sent to a half-made one.
std::string Address(std::string_view setting, std::string_view path) {
    return Settings::Current().Address(setting, path);
}

}  // namespace

std::string YOUTUBE_BASE_URL() {
    return Settings::Current().Get("VIDEO_SITE_URL");
}

std::string YOUTUBE_WATCH_URL() {
    return Address("VIDEO_SITE_URL", "watch?v=");
}

std::string YOUTUBE_QUERIES_URL() {
    return Address("SUGGEST_URL", "complete/search?client=youtube&q=");
}

std::string YOUTUBE_SEARCH_URL() {
    return Address("VIDEO_SITE_URL", "results?search_query=");
}

std::string YOUTUBE_TRENDING_URL() {
    return Address("VIDEO_SITE_URL", "feed/trending");
}

std::string API_URL() {
    return Settings::Current().Get("API_URL");
}

std::string API_URL_FIREBASE() {
    return Settings::Current().Get("WEB_APP_URL");
}

std::string APIKey() {
    return Settings::Current().Get("VIDEO_API_KEY");
}

}  // namespace Quenvar::Music::Constant
