#pragma once

#include <optional>
#include <string>

#include "video/YoutubeData.h"

namespace Quenvar::Music {

/// One video of a playlist.
struct YoutubePlaylistItems {
    std::string videoId;
    std::optional<YoutubeSnippet> snippet;
};

}  // namespace Quenvar::Music
