#pragma once

#include <string>

namespace Quenvar::Music {

/// A channel found by a search.
struct YoutubeChannel {
    std::string id;
    std::string title;
    std::string description;
    /// The address of its default thumbnail.
    std::string thumbnail;
};

}  // namespace Quenvar::Music
