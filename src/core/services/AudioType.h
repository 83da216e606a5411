#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The kinds of sound file that the game tells apart by extension.
enum class AudioType : std::uint8_t { UNKNOWN = 0, MPEG, WAV, AIFF, OGGVORBIS, XM, MOD, IT, S3M };

}  // namespace Quenvar::Music
