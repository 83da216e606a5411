#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The Video tab's sub-tabs: the video site's own lists, the server catalogue, the player's list and the
/// catalogue's hot songs.
enum class YoutubeTabEvent : std::int32_t {
    Youtube = 0,
    MySong = 1,
    MyList = 2,
    HotSong = 3,
};

}  // namespace Quenvar::Music
