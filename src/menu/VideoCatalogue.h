#pragma once

#include <vector>

#include "data/records/YoutubeSongData.h"

/// The video songs that the Video tab lists: the content server's catalogue, as the core keeps it, and the
/// player's own list.
namespace Quenvar::Music::VideoCatalogue {

/// The catalogue as it last came; empty before it has, or with no core.
std::vector<Data::YoutubeSongData> Songs();
/// The player's own list of video songs.
std::vector<Data::YoutubeSongData> MyList();
/// Asks the content server for the catalogue and its configuration; each replaces the core's copy when
/// it comes, whether or not a view still waits for it. A failure leaves the catalogue empty, and the
/// wait then ends in its connection message.
void Fetch();

}  // namespace Quenvar::Music::VideoCatalogue
