#pragma once

#include <optional>
#include <span>

#include "engine/audio/AudioDecoder.h"
#include "gameplay/levelgen/SampleSource.h"

namespace Quenvar::Music {

/// A loaded song's samples, decoded a block at a time as the analysis reads them: the clip stays
/// compressed, so a long song costs its file's size, not minutes of floats.
class ClipSampleSource : public SampleSource {
public:
    /// Null when the clip does not decode.
    static std::unique_ptr<SampleSource> Open(const AudioClip& clip) {
        auto decoder = AudioDecoder::Open(clip);
        if (!decoder) return nullptr;
        return std::unique_ptr<SampleSource>(new ClipSampleSource(std::move(*decoder)));
    }

    int SampleRate() const override { return decoder.SampleRate(); }
    int Channels() const override { return decoder.Channels(); }
    std::int64_t Frames() const override { return decoder.Frames(); }
    std::size_t Read(float* interleaved, std::size_t frames) override {
        return std::size_t(decoder.Read(std::span(interleaved, frames * std::size_t(decoder.Channels()))));
    }

private:
    explicit ClipSampleSource(AudioDecoder decoder) : decoder(std::move(decoder)) {}

    AudioDecoder decoder;
};

}  // namespace Quenvar::Music
