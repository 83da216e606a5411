#pragma once

#include <string>
#include <vector>

namespace Quenvar::Music::Data {

/// The catalogue's configuration from the web-app host: video ids that the video tab pins into its
/// lists of hot, featured, new and hard songs.
struct YoutubeServerSelected {
    std::vector<std::string> hotsong;
    std::vector<std::string> youtube;
    std::vector<std::string> news;
    std::vector<std::string> hard;

    bool operator==(const YoutubeServerSelected&) const = default;
};

}  // namespace Quenvar::Music::Data
