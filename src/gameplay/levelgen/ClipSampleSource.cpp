/*
 * Puts off making the clip and its decoder until a call first needs them, then answers from that
 * one decoder.
 */
#include "gameplay/levelgen/ClipSampleSource.h"

#include <span>
#include <stdexcept>

namespace Quenvar::Music {

ClipSampleSource::ClipSampleSource(Load load) : load(std::move(load)) {}

AudioDecoder& ClipSampleSource::Opened() const {
    if (decoder) return *decoder;
    std::optional<AudioClip> clip = load ? load() : std::nullopt;
    // The bytes go with the loader: from here on only the clip holds them.
    const_cast<Load&>(load) = nullptr;
    if (clip) decoder = AudioDecoder::Open(*clip);
    // The loader is already dropped here, so after a failed open each later call throws too,
    // without another try.
    if (!decoder) throw std::runtime_error("the song's audio cannot be read or decoded");
    return *decoder;
}

int ClipSampleSource::SampleRate() const {
    return Opened().SampleRate();
}

int ClipSampleSource::Channels() const {
    return Opened().Channels();
}

std::int64_t ClipSampleSource::Frames() const {
    return Opened().Frames();
}

std::size_t ClipSampleSource::Read(float* interleaved, std::size_t frames) {
    AudioDecoder& opened = Opened();
    // The span counts values, not frames: 512 stereo frames need room for 1024 floats.
    return std::size_t(opened.Read(std::span<float>(interleaved, frames * std::size_t(opened.Channels()))));
}

}  // namespace Quenvar::Music
