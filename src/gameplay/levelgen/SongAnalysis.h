#pragma once

#include <cstdint>
#include <functional>

#include "gameplay/levelgen/SampleSource.h"
#include "gameplay/levelgen/SpectralFluxAnalyzer.h"

/// The audio half of level generation: a song's samples in, one analysed frame per chunk out.
namespace Quenvar::Music::SongAnalysis {

/// Samples per analysed chunk of the mono mix.
inline constexpr std::int64_t kChunkLength = 1024;

/// Told before each chunk how much of the song is done (chunk index / chunk count); false stops at once.
using BeforeChunk = std::function<bool(float progress)>;

/// How many chunks the song is cut into: the last, partial chunk is left out.
std::int64_t ChunkCount(const SampleSource& source);

/// The song time of the start of chunk `index`: ((1 / rate) * index) * 1024 in 32-bit floats.
float ChunkTime(int sampleRate, std::int64_t index);

/// Mixes each whole chunk of `source` to mono (the mean of a frame's channels), measures its spectrum and
/// feeds it to `analyzer`, in order, reading the source block by block. Returns false when `beforeChunk`
/// stopped it. Throws `std::runtime_error` for a source with no rate or no channels, or one that ends
/// before the length it gave, and passes on what the source throws.
bool Analyse(SampleSource& source, SpectralFluxAnalyzer& analyzer, const BeforeChunk& beforeChunk);

}  // namespace Quenvar::Music::SongAnalysis
