/*
 * Holds one video song job at a time; a stop cancels and clears it, so a second stop does nothing.
 */
#include "gameplay/levelgen/LevelCreatorYoutube.h"

namespace Quenvar::Music {

void LevelCreatorYoutube::GenerateLevel(SongRecord data, std::string videoId, ErrorCallback errorCreatorLevel,
                                        ProgressCallback processingCB, FinishCallback processFinishCB,
                                        float thresholdMultiplier, std::int32_t thresholdWindowSize) {
    // The held job is destroyed before the new one is built, and Dispose is not called on it.
    thread.emplace(std::move(data), std::move(videoId), std::move(errorCreatorLevel), std::move(processingCB),
                   std::move(processFinishCB), thresholdMultiplier, thresholdWindowSize);
}

void LevelCreatorYoutube::StopGenerate() {
    if (!thread) return;
    thread->Dispose();
    thread.reset();
}

}  // namespace Quenvar::Music
