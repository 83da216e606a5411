#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/level/Level.h"
#include "gameplay/levelgen/SpectralFluxInfo.h"

/// The note half of level generation: from the analysed frames of a song to its level.
namespace Quenvar::Music::LevelBuilder {

/// Peaks up to this song time are left out: the player has just started.
inline constexpr float kFirstPeakAfter = 0.5f;

/// The gap that histogram bucket `index` stands for: index * 0.05 + 0.1 seconds.
float ConvertfromIndexToDefaultNodeSize(std::int32_t index);

/// The level of a song whose analysed frames are `records` and whose length is `clipLength` seconds, for
/// the song `songID`. One note spacing, the unit, is derived from the gaps between the peaks; notes closer
/// than it are pushed apart, and a note followed by a long enough gap is held through it. Nothing when
/// there is no peak after the first half second, or when no two peaks are 0.2 s apart or more, so that
/// no unit can be found.
std::optional<Level> GenerateLevel(std::span<const SpectralFluxInfo> records, float clipLength,
                                   std::int32_t songID);

}  // namespace Quenvar::Music::LevelBuilder
