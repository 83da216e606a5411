#pragma once

#include <cstdint>
#include <optional>

#include "gameplay/levelgen/SpectrumThread.h"

namespace Quenvar::Music {

/// Makes levels for device songs, one job at a time from the caller's point of view: it holds the job
/// started last, so that it can be cancelled.
class LevelCreator {
public:
    LevelCreator() = default;

    /// Starts a job for `data` (see `SpectrumThread`) and returns at once. A job already held is let go
    /// without being cancelled: it runs on and still calls back.
    void GenerateLevel(SongRecord data, ProgressCallback processingCB, FinishCallback processFinishCB,
                       float thresholdMultiplier, std::int32_t thresholdWindowSize);

    /// Cancels the job held, if any; none of its callbacks follows.
    void StopGenerate();

private:
    std::optional<SpectrumThread> thread;
};

}  // namespace Quenvar::Music
