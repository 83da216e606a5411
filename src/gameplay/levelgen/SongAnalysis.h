#pragma once

#include <cstdint>
#include <functional>

#include "gameplay/levelgen/SampleSource.h"
#include "gameplay/levelgen/SpectralFluxAnalyzer.h"

/// The audio half of level generation: a song's samples in, one analysed frame per chunk out.
namespace Quenvar::Music::SongAnalysis {

/// Samples per analysed chunk of the mono mix.
inline constexpr std::int64_t kChunkLength = 1024;
/// How many decoded chunks may wait for the analysis at most: about 1.5 s of audio, enough for either
/// side to stall a while without holding the other up, and at most 2 MB however many channels there are.
inline constexpr std::int64_t kChunksAhead = 64;

/// Told before each chunk how much of the song is done (chunk index / chunk count); false stops at once.
using BeforeChunk = std::function<bool(float progress)>;
/// Asked on the decoding thread before each chunk is read: true stops the reading at once.
using Stopped = std::function<bool()>;

/// How many chunks the song is cut into: the last, partial chunk is left out.
std::int64_t ChunkCount(const SampleSource& source);

/// The song time of the start of chunk `index`: ((1 / rate) * index) * 1024 in 32-bit floats.
float ChunkTime(int sampleRate, std::int64_t index);

/// Mixes each whole chunk of `source` to mono (the mean of a frame's channels), measures its spectrum and
/// feeds it to `analyzer`, in order. A thread of its own reads the source chunk by chunk, at most
/// `kChunksAhead` chunks ahead of the analysis, so that decoding and analysis run side by side; it has
/// ended when this returns. Returns false when `beforeChunk` or `stopped` stopped it. Throws
/// `std::runtime_error` for a source with no rate or no channels, or one that ends before the length it
/// gave, and passes on what the source throws, once the chunks read before it have been analysed.
bool Analyse(SampleSource& source, SpectralFluxAnalyzer& analyzer, const BeforeChunk& beforeChunk,
             const Stopped& stopped = {});

}  // namespace Quenvar::Music::SongAnalysis
