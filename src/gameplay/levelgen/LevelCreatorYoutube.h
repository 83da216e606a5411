#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/levelgen/SpectrumThreadYoutube.h"

namespace Quenvar::Music {

/// Makes levels for video songs from the audio server's copy, holding the job started last.
class LevelCreatorYoutube {
public:
    LevelCreatorYoutube() = default;

    /// Starts a job for `data` from the audio of `videoId` (see `SpectrumThreadYoutube`) and returns at
    /// once. A job already held is let go without being cancelled.
    void GenerateLevel(SongRecord data, std::string videoId, ErrorCallback errorCreatorLevel,
                       ProgressCallback processingCB, FinishCallback processFinishCB,
                       float thresholdMultiplier, std::int32_t thresholdWindowSize);

    /// Cancels the job held, if any; none of its callbacks follows.
    void StopGenerate();

private:
    std::optional<SpectrumThreadYoutube> thread;
};

}  // namespace Quenvar::Music
