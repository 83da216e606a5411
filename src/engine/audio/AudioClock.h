#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/AudioDevice.h"

namespace Quenvar {

/// The engine's one clock. Once a frame it is told how much time the system clock says has passed and
/// what the sound device has played, and it gives the frame's time step. Frame times add up to the time
/// the device has played: small differences are slewed out, large ones stepped, the time never runs
/// backwards and a long frame is never cut short. With no device it follows the system clock.
///
/// Engine time is the time at which a frame is presented: a sound started in a frame of time T is mixed
/// at `MixFrameAt(T)`, which leaves the speaker one output buffer after the frame was made, as the frame's
/// picture does. So music started in a frame is heard in step with that frame's time.
///
/// A frame, on the host: `delta = clock.Advance(systemElapsed, device.Reading())`, then
/// `mixer.SetCommandFrame(clock.MixFrameAt(clock.Now()))`, then the game's update with `delta`, then
/// `mixer.Update()`. The headless host first advances its virtual device by the frame's time.
class AudioClock {
public:
    /// Beyond this the engine's time jumps to the device's. Below it the clock slews, which keeps frame
    /// times smooth; the bound is also how far the two may ever be apart, and a rhythm game's players
    /// notice far less than this.
    static constexpr double StepThreshold = 0.005;
    /// The slew removes the remaining difference with this time constant: slow enough to be invisible
    /// (at most 2% of a frame's time), fast enough that a device running 0.1% off stays within a quarter
    /// of a millisecond.
    static constexpr double SlewTime = 0.25;

    /// The next frame's time step, in seconds. `systemElapsed` is the system clock's time since the
    /// last call; `device` is none while no device plays.
    double Advance(double systemElapsed, std::optional<DeviceReading> device);

    /// Engine seconds since the start: the sum of every step.
    double Now() const { return now; }

    /// Stops time, as when the app goes to the background. On resuming, the time goes on from where it
    /// stood, and the device's time is taken up afresh from there.
    void SetPaused(bool paused);
    bool Paused() const { return paused; }

    /// The device frame (counted as the device pulls them) at which a sound started at `engineTime` is
    /// mixed; none with no device. The mixer's frames are these when the device pulls from it alone.
    std::optional<std::int64_t> MixFrameAt(double engineTime) const;
    /// The engine time at which a frame mixed at `frame` is presented.
    std::optional<double> TimeOfMixFrame(std::int64_t frame) const;

private:
    double now = 0;
    double lastDelta = 0;
    bool paused = false;
    /// Whether `offset` holds for the device being read.
    bool anchored = false;
    /// Engine time minus the device's time (played plus latency), fixed when a device is taken up.
    double offset = 0;
    int sampleRate = 0;
    std::int64_t lastPlayed = 0;
};

}  // namespace Quenvar
