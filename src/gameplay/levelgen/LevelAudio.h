#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameplay/levelgen/SampleSource.h"

namespace Quenvar::Music {

/// Where level generation gets a song's samples. The game connects both to the engine's decoder at
/// start-up, which decodes at the file's own rate, trims encoder padding and never resamples.
struct LevelAudio {
    /// The loaders of this run of the game.
    static LevelAudio& Current();

    /// Takes the opened song on the main thread, or null when it could not be loaded.
    using Ready = std::function<void(std::unique_ptr<SampleSource>)>;

    /// Opens the song file at `path` on the device. Calls `ready` exactly once, on the main thread, now
    /// or later; a file it refuses is null. While unset, every song fails to load.
    std::function<void(const std::string& path, Ready ready)> openFile;
    /// The same for the audio server's copy of the video song `videoId`.
    std::function<void(const std::string& videoId, Ready ready)> openVideoSong;
};

}  // namespace Quenvar::Music
