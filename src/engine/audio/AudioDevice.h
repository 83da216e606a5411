#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Quenvar {

/// What the clock reads off a sound device once a frame.
struct DeviceReading {
    /// Frames that have left the speaker since the device opened.
    std::int64_t playedFrames = 0;
    int sampleRate = 0;
    /// Seconds from a frame's pull to its leaving the speaker.
    double latency = 0;
};

/// A sound output that pulls interleaved float frames from a callback on a thread of its own.
class AudioDevice {
public:
    /// Fills `frames` frames of `out`, interleaved. Called on the device's thread: must not wait or allocate.
    using PullCallback = std::function<void(float* out, int frames)>;

    virtual ~AudioDevice() = default;

    /// Opens and starts pulling. False, logged, when there is no device: the game then runs silent.
    virtual bool Open(int sampleRate, int channels, PullCallback pull) = 0;
    /// Stops pulling; once it returns, the callback is no longer running.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    /// Open and playing at its rate, so that what it has played is a clock. A device may take a while to
    /// get going after its open (a sound server waking its output); until then the game keeps to the
    /// system clock rather than stand still.
    virtual bool Running() const { return IsOpen(); }
    virtual int SampleRate() const = 0;
    /// Frames that have left the speaker since the open, as well as can be told; never backwards.
    virtual std::int64_t PlayedFrames() const = 0;
    /// Seconds from a frame's pull to its leaving the speaker: the output buffer.
    virtual double OutputLatency() const = 0;

    /// For the clock; none unless it is running.
    std::optional<DeviceReading> Reading() const {
        if (!Running()) return std::nullopt;
        return DeviceReading{PlayedFrames(), SampleRate(), OutputLatency()};
    }
};

}  // namespace Quenvar
