#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quenvar::Music {

// A video as the data interface describes it. Every text is kept as the interface sends it; a part that
// the reply did not carry stays absent, which is how a reader tells "no statistics" from "no views".

struct YoutubeThumbnailData {
    std::string url;
    std::string width;
    std::string height;
};

struct YoutubeTumbnails {
    std::optional<YoutubeThumbnailData> defaultThumbnail;
    std::optional<YoutubeThumbnailData> mediumThumbnail;
    std::optional<YoutubeThumbnailData> highThumbnail;
    std::optional<YoutubeThumbnailData> standardThumbnail;
};

struct YoutubeSnippet {
    std::string publishedAt;
    std::string channelId;
    std::string title;
    std::string description;
    std::optional<YoutubeTumbnails> thumbnails;
    std::string channelTitle;
    std::vector<std::string> tags;
    std::string categoryId;
};

struct YoutubeStatistics {
    std::string viewCount;
    std::string likeCount;
    std::string dislikeCount;
    std::string favoriteCount;
    std::string commentCount;
};

struct YoutubeContentDetails {
    /// An ISO 8601 duration, "PT3M45S".
    std::string duration;
    std::string dimension;
    std::string definition;
    std::string caption;
    std::string licensedContent;
    std::string projection;
    bool ageRestrict = false;
};

struct YoutubeData {
    std::optional<YoutubeSnippet> snippet;
    std::optional<YoutubeStatistics> statistics;
    std::optional<YoutubeContentDetails> contentDetails;
    /// The video id.
    std::string id;
};

}  // namespace Quenvar::Music
