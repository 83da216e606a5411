/*
 * Keeps at most one job in an optional, which a start replaces and a stop empties.
 */
#include "gameplay/levelgen/LevelCreator.h"

namespace Quenvar::Music {

void LevelCreator::GenerateLevel(SongRecord data, ProgressCallback processingCB,
                                 FinishCallback processFinishCB, float thresholdMultiplier,
                                 std::int32_t thresholdWindowSize) {
    thread.emplace(std::move(data), std::move(processingCB), std::move(processFinishCB), thresholdMultiplier,
                   thresholdWindowSize);
}

void LevelCreator::StopGenerate() {
    if (!thread) return;
    // Dispose must come first, since dropping the job does not cancel it.
    thread->Dispose();
    thread.reset();
}

}  // namespace Quenvar::Music
