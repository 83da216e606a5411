#pragma once

#include "engine/audio/Mixer.h"

/// The mixer that the game's sounds play on, one a run. Scene audio sources are made on it.
namespace Quenvar::GameMixer {

/// Made on first use and ended with the engine. Its end notices are delivered once a frame; until a sound
/// device pulls from it, what it plays is not heard.
Mixer& Current();

}  // namespace Quenvar::GameMixer
