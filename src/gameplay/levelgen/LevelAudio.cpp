/*
 * Gives every caller the same shared set of song openers.
 */
#include "gameplay/levelgen/LevelAudio.h"

#include "engine/Shared.h"

namespace Quenvar::Music {

LevelAudio& LevelAudio::Current() {
    return Shared<LevelAudio>();
}

}  // namespace Quenvar::Music
