/*
 * Combines system time and the sound device's reading into one step per frame. `Advance` does the
 * work and keeps the offset between engine time and device time, which the two conversions to and
 * from device frames only read. They answer none while that offset is not anchored, so their
 * results depend on the latest `Advance` and on pausing.
 */
#include "engine/audio/AudioClock.h"

#include <algorithm>
#include <cmath>

namespace Quenvar {

double AudioClock::Advance(double systemElapsed, std::optional<DeviceReading> device) {
    double elapsed = std::max(0.0, systemElapsed);
    if (paused) {
        anchored = false;
        return lastDelta = 0;
    }
    if (!device || device->sampleRate <= 0) {
        anchored = false;
        now += elapsed;
        return lastDelta = elapsed;
    }

    double deviceTime = double(device->playedFrames) / device->sampleRate + device->latency;
    // A played count that went down means the counting began again, so the old offset no longer
    // fits.
    bool newDevice = device->sampleRate != sampleRate || device->playedFrames < lastPlayed;
    sampleRate = device->sampleRate;
    lastPlayed = device->playedFrames;
    if (!anchored || newDevice) {
        // A device taken up (at the start, after a pause, or a new one): its time from here on, no jump.
        anchored = true;
        now += elapsed;
        offset = now - deviceTime;
        return lastDelta = elapsed;
    }

    double target = deviceTime + offset;
    double predicted = now + elapsed;
    double difference = target - predicted;
    // From `now` 10.000 with 0.016 elapsed, a target of 10.018 is 0.002 off and gives a step of
    // 0.016128. A target of 10.030 is taken at once, and one of 9.990 holds time still.
    double next = std::abs(difference) > StepThreshold
                      ? std::max(now, target)
                      : predicted + difference * std::min(1.0, elapsed / SlewTime);
    lastDelta = std::max(0.0, next - now);
    now += lastDelta;
    return lastDelta;
}

void AudioClock::SetPaused(bool paused) {
    if (this->paused == paused) return;
    this->paused = paused;
    anchored = false;
}

std::optional<std::int64_t> AudioClock::MixFrameAt(double engineTime) const {
    if (!anchored) return std::nullopt;
    return std::llround((engineTime - offset) * sampleRate);
}

std::optional<double> AudioClock::TimeOfMixFrame(std::int64_t frame) const {
    if (!anchored) return std::nullopt;
    return double(frame) / sampleRate + offset;
}

}  // namespace Quenvar
