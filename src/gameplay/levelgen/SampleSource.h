#pragma once

#include <cstddef>
#include <cstdint>

namespace Quenvar::Music {

/// A song's decoded samples, read in blocks from the start, so that a whole song never sits in memory as
/// floats. Made on the main thread, then used by one thread at a time: the level worker asks its format
/// and length, then the thread that decodes ahead of the analysis reads it.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// In Hz, as the file has it: the notes depend on it, so a source never resamples.
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    /// The song's exact length in frames (samples per channel), after any trimming of encoder padding.
    virtual std::int64_t Frames() const = 0;

    /// Writes up to `frames` frames, channels interleaved, into `interleaved`, and returns how many it
    /// wrote: fewer only at the end of the song. May throw when the data cannot be read.
    virtual std::size_t Read(float* interleaved, std::size_t frames) = 0;
};

}  // namespace Quenvar::Music
