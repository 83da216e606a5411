#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quenvar::Music::Vantrel {

/// A picture of a video as the site lists it. The address is always a web address.
struct Thumbnail {
    std::string url;
    int width = 0;
    int height = 0;
};

/// A video as the site's own pages list it (trending, search results).
struct VideoEntry {
    std::string id;
    std::string title;
    std::string author;
    std::string channelId;
    std::string description;
    std::int64_t durationMilliseconds = 0;
    /// The digits of the shown count; 0 when it shows none.
    std::int64_t viewCount = 0;
    std::vector<Thumbnail> thumbnails;

    /// The standard-resolution picture: the widest no wider than 640 pixels, else the first; empty when the
    /// video lists none.
    std::string StandardResUrl() const;
};

/// One page of a list, with the token that asks for the next one (empty on the last).
struct VideoPage {
    std::vector<VideoEntry> videos;
    std::string continuation;
};

}  // namespace Quenvar::Music::Vantrel
