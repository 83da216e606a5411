/*
 * Starts the base job with an audio request that goes by video id, and insists on the error
 * callback that the base treats as optional.
 */
#include "gameplay/levelgen/SpectrumThreadYoutube.h"

#include <stdexcept>

namespace Quenvar::Music {
namespace {

ErrorCallback Required(ErrorCallback callback) {
    // Runs while the base constructor's arguments are evaluated, so a missing callback throws
    // before a job exists or audio is requested.
    if (!callback) throw std::invalid_argument("a video-song level job needs its error callback");
    return callback;
}

}  // namespace

SpectrumThreadYoutube::SpectrumThreadYoutube(SongRecord data, std::string videoId,
                                             ErrorCallback errorCreatorLevel, ProgressCallback processingCB,
                                             FinishCallback processFinishCB, float thresholdMultiplier,
                                             std::int32_t thresholdWindowSize)
    : SpectrumThread(
          std::move(data),
          [videoId = std::move(videoId)](LevelAudio::Ready ready) {
              auto& audio = LevelAudio::Current();
              if (videoId.empty() || !audio.openVideoSong) {
                  // Null audio still ends the job: it posts an empty finish, and the error
                  // callback then gets its key.
                  ready(nullptr);
              } else {
                  audio.openVideoSong(videoId, std::move(ready));
              }
          },
          Required(std::move(errorCreatorLevel)), std::move(processingCB), std::move(processFinishCB),
          thresholdMultiplier, thresholdWindowSize) {}

}  // namespace Quenvar::Music
