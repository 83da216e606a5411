/*
 * Wraps a codec stream so that reads and seeks keep to the clip's own length. `Read` and `Seek`
 * share the position and a flag saying that the stream has no more to give. While the flag is set,
 * reads yield silence up to that length, until a seek moves the stream again.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>

#include "engine/audio/ClipStream.h"

namespace Quenvar {

AudioDecoder::AudioDecoder(AudioClip clip, std::unique_ptr<ClipStream> stream)
    : clip(std::move(clip)), stream(std::move(stream)) {}

AudioDecoder::AudioDecoder(AudioDecoder&&) noexcept = default;
AudioDecoder& AudioDecoder::operator=(AudioDecoder&&) noexcept = default;
AudioDecoder::~AudioDecoder() = default;

std::optional<AudioDecoder> AudioDecoder::Open(const AudioClip& clip) {
    if (!clip) return std::nullopt;
    auto stream = clip.OpenStream();
    if (!stream) return std::nullopt;
    return AudioDecoder(clip, std::move(stream));
}

std::int64_t AudioDecoder::Read(std::span<float> out) {
    // A stereo clip of 1000 frames at position 900, read into 512 floats, wants min(256, 100) =
    // 100 frames. If the stream gives 60, samples 120 to 199 become zero and 100 is still
    // returned.
    std::int64_t wanted = std::min(std::int64_t(out.size()) / Channels(), Frames() - position);
    if (wanted <= 0) return 0;
    auto target = out.first(std::size_t(wanted * Channels()));
    std::int64_t got = streamEnded ? 0 : stream->Read(target);
    if (got < wanted) {
        streamEnded = true;
        std::fill(target.begin() + got * Channels(), target.end(), 0.0f);
    }
    position += wanted;
    return wanted;
}

bool AudioDecoder::Seek(std::int64_t frame) {
    if (frame < 0 || frame > Frames()) return false;
    // Where the stream already is; damaged files may not seek at all, yet still play from the start.
    if (frame == position && !streamEnded) return true;
    // The end is reached without moving the stream, so the flag must be set: it sends a later seek
    // back to the stream.
    if (frame == Frames()) {
        position = frame;
        streamEnded = true;
        return true;
    }
    if (!stream->Seek(frame)) return false;
    position = frame;
    streamEnded = false;
    return true;
}

}  // namespace Quenvar
