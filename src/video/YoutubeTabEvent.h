#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The sub-tabs of the video tab, one list each.
enum class YoutubeTabEvent : std::int32_t {
    /// The video site's trending and search results.
    Youtube = 0,
    /// The content server's catalogue.
    MySong = 1,
    /// The player's own list.
    MyList = 2,
    /// The catalogue in hot order.
    HotSong = 3,
};

}  // namespace Quenvar::Music
