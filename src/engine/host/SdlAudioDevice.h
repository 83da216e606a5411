#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Quenvar {

/// The desktop's sound output through SDL, float32 stereo. Where there is no sound device SDL still
/// starts and only the open fails: `Open` then reports failure, and the game runs silent on the system
/// clock. SDL's stand-in drivers (`dummy`, `disk`) are refused too, since they keep no time.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Frames per callback: 10.7 ms at 48 kHz, a latency that players do not notice.
    static constexpr int BufferFrames = 512;

    SdlAudioDevice();
    ~SdlAudioDevice() override;

    bool Open(int sampleRate, int channels, PullCallback pull) override;
    void Close() override;
    bool IsOpen() const override;
    bool Running() const override;
    int SampleRate() const override;
    std::int64_t PlayedFrames() const override;
    double OutputLatency() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Quenvar
