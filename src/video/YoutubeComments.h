/*
 * A plain record of a comment's text, author, likes and times; until a reader fills it, texts are
 * empty, `canRate` is false and `likeCount` is zero.
 */
#pragma once

#include <string>

namespace Quenvar::Music {

/// One top-level comment under a video.
struct YoutubeComments {
    std::string authorDisplayName;
    std::string authorProfileImageUrl;
    std::string authorChannelUrl;
    std::string authorChannelId;
    std::string videoId;
    std::string textDisplay;
    std::string textOriginal;
    bool canRate = false;
    std::string viewerRating;
    int likeCount = 0;
    std::string publishedAt;
    std::string updatedAt;
};

}  // namespace Quenvar::Music
