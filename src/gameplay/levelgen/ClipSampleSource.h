#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "gameplay/levelgen/SampleSource.h"

namespace Quenvar::Music {

/// A song read through the engine's decoder: at the file's own rate, with the encoder's padding trimmed,
/// decoded a block at a time. The clip is made on the thread that first asks anything of the source, the
/// level worker, so that reading and scanning a long file never costs the main thread a frame.
class ClipSampleSource : public SampleSource {
public:
    /// Makes the clip; none when the bytes cannot be had or do not decode.
    using Load = std::function<std::optional<AudioClip>()>;

    explicit ClipSampleSource(Load load);

    /// Each of these opens the clip first, and throws when it cannot.
    int SampleRate() const override;
    int Channels() const override;
    std::int64_t Frames() const override;
    std::size_t Read(float* interleaved, std::size_t frames) override;

private:
    AudioDecoder& Opened() const;

    Load load;
    mutable std::optional<AudioDecoder> decoder;
};

}  // namespace Quenvar::Music
