#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// Where a row's listen preview stands: silent, fetching the song (the row shows how far), or playing.
enum class ListenStatus : std::int32_t {
    Stop = 0,
    Download = 1,
    Play = 2,
};

/// The listen preview's state, as every row that can be previewed keeps it.
struct ListenState {
    ListenStatus listenStatus = ListenStatus::Stop;
    /// The song is being fetched for this row; a fetch that ends after it was cleared is thrown away.
    bool downloading = false;
    /// 0 to 1.
    float downloadProgress = 0;

    /// Back to silent, as every other row goes when one starts.
    void StopListening() {
        listenStatus = ListenStatus::Stop;
        downloading = false;
        downloadProgress = 0;
    }
};

}  // namespace Quenvar::Music
