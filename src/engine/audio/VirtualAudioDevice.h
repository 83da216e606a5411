#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Quenvar {

/// A sound device that runs on virtual time, for the headless host and tests. Nothing plays until it is
/// advanced; then it plays exactly the frames that the time holds, pulling them from the mix (on the
/// caller's thread) so that its buffer stays `latency` ahead of what it has played. It can run fast or slow
/// and stall, as real devices do. One thread uses it.
class VirtualAudioDevice final : public AudioDevice {
public:
    /// Frames per pull, as a real device's buffer: big enough to cost little, small enough that the
    /// decoding before each pull keeps every voice fed at the highest pitch.
    static constexpr int ChunkFrames = 512;

    explicit VirtualAudioDevice(double latency = 0) : latency(latency) {}

    bool Open(int sampleRate, int channels, PullCallback pull) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    int SampleRate() const override { return sampleRate; }
    std::int64_t PlayedFrames() const override { return played; }
    double OutputLatency() const override { return latency; }

    /// Lets `seconds` of virtual time pass.
    void Advance(double seconds);
    /// From now on plays `fraction` fast (0.001: 0.1% fast; negative: slow), measured in virtual time.
    void SetDrift(double fraction) { drift = fraction; }
    /// The next `seconds` of virtual time play nothing, as when a real device's thread is held up.
    void Stall(double seconds) { stall += seconds; }
    /// Frames pulled from the mix so far.
    std::int64_t PulledFrames() const { return pulled; }

private:
    void Fill();

    double latency;
    bool open = false;
    int sampleRate = 0;
    int channels = 0;
    PullCallback pull;
    std::vector<float> chunk;
    double drift = 0;
    double stall = 0;
    /// Fractions of a frame that the time advanced so far held, carried to the next advance.
    double pending = 0;
    std::int64_t played = 0;
    std::int64_t pulled = 0;
};

}  // namespace Quenvar
