#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Quenvar {

class ClipStream;

/// Decodes one clip block by block, with exact seeking. Each playing voice has one, and so does work that
/// reads a whole song in blocks on a worker thread. One thread at a time may use a decoder; any number of
/// decoders may read the same clip at once.
class AudioDecoder {
public:
    /// Nothing for no clip, or when the clip's bytes no longer decode.
    static std::optional<AudioDecoder> Open(const AudioClip& clip);

    AudioDecoder(AudioDecoder&&) noexcept;
    AudioDecoder& operator=(AudioDecoder&&) noexcept;
    ~AudioDecoder();

    const AudioClip& Clip() const { return clip; }
    int Channels() const { return clip.Channels(); }
    int SampleRate() const { return clip.SampleRate(); }
    std::int64_t Frames() const { return clip.Frames(); }
    /// The frame that the next read starts with.
    std::int64_t Position() const { return position; }

    /// Decodes up to `out.size() / Channels()` frames, channels interleaved, and returns how many it wrote:
    /// fewer only at the clip's end, and 0 there. The clip's length is exact: where damaged data ends the
    /// stream early, the rest reads as silence.
    std::int64_t Read(std::span<float> out);
    /// Moves to `frame`, so that the next read starts with exactly that sample. False outside the clip.
    bool Seek(std::int64_t frame);

private:
    AudioDecoder(AudioClip clip, std::unique_ptr<ClipStream> stream);

    AudioClip clip;
    std::unique_ptr<ClipStream> stream;
    std::int64_t position = 0;
    bool streamEnded = false;
};

}  // namespace Quenvar
