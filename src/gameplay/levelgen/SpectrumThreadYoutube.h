#pragma once

#include <string>

#include "gameplay/levelgen/SpectrumThread.h"

namespace Quenvar::Music {

/// The level generation job for a video song: the same analysis and notes, from the audio server's copy
/// of the song. A video song's level goes into the song's own folder and the song joins the player's
/// video list. When no level can be made, the finish callback gets nothing and then `errorCreatorLevel`
/// gets "error_network".
class SpectrumThreadYoutube : public SpectrumThread {
public:
    /// Every callback must be given. A record whose video id is not one plain path segment writes
    /// nothing and fails at once.
    SpectrumThreadYoutube(SongRecord data, std::string videoId, ErrorCallback errorCreatorLevel,
                          ProgressCallback processingCB, FinishCallback processFinishCB,
                          float thresholdMultiplier, std::int32_t thresholdWindowSize);
};

}  // namespace Quenvar::Music
