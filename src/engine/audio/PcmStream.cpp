/*
 * Serves clip frames straight from a float array through the stream interface, so nothing is
 * decoded and `position` is the only state that reads and seeks change.
 */
#include <algorithm>

#include "engine/audio/ClipStream.h"

namespace Quenvar {
namespace {

/// Samples already decoded: for clips made in code, such as test tones.
class PcmStream final : public ClipStream {
public:
    PcmStream(std::span<const float> samples, int sampleRate, int channels)
        : samples(samples), format{sampleRate, channels, std::int64_t(samples.size()) / channels} {}

    Format GetFormat() const override { return format; }

    std::int64_t Read(std::span<float> out) override {
        // Counted in whole frames: with 4800 stereo frames, `position` 4700 and room for 512, 100
        // are copied and the next call returns 0.
        std::int64_t count = std::min(std::int64_t(out.size()) / format.channels, format.frames - position);
        std::copy_n(samples.begin() + position * format.channels, count * format.channels, out.begin());
        position += count;
        return count;
    }

    bool Seek(std::int64_t frame) override {
        if (frame < 0 || frame > format.frames) return false;
        position = frame;
        return true;
    }

private:
    // A view, not a copy: the samples must outlive the stream.
    std::span<const float> samples;
    Format format;
    std::int64_t position = 0;
};

}  // namespace

std::unique_ptr<ClipStream> ClipStreams::OpenPcm(std::span<const float> samples, int sampleRate,
                                                 int channels) {
    return std::make_unique<PcmStream>(samples, sampleRate, channels);
}

}  // namespace Quenvar
