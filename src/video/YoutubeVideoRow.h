#pragma once

#include "data/records/YoutubeSongData.h"

namespace Quenvar::Music {

/// A video-site song as a row of the video tab's results: the song, and whether a level of it is made
/// (its video file is on the device). The tab turns each into its row model.
struct YoutubeVideoRow {
    Data::YoutubeSongData song;
    bool makedLevel = false;
};

}  // namespace Quenvar::Music
