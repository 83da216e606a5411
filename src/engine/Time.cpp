/*
 * Keeps game time and real time side by side in one file-local record. Advance moves both on once
 * a frame, so the deltas and totals that readers get stay the same until it runs again.
 */
#include "engine/Time.h"

namespace Quenvar::Time {
namespace {

struct Clock {
    double now = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frames = 0;
};

Clock clock;

}  // namespace

double Now() {
    return clock.now;
}

float Delta() {
    return clock.delta;
}

double Unscaled() {
    return clock.unscaled;
}

float UnscaledDelta() {
    return clock.unscaledDelta;
}

std::uint64_t FrameCount() {
    return clock.frames;
}

float Scale() {
    return clock.scale;
}

void SetScale(float scale) {
    clock.scale = scale < 0 ? 0 : scale;
}

// At scale 0.5, a frame of 0.02 s adds 0.02 to unscaled time and 0.01 to game time.
void Advance(double unscaledSeconds) {
    clock.unscaledDelta = float(unscaledSeconds);
    clock.delta = float(unscaledSeconds * clock.scale);
    clock.unscaled += unscaledSeconds;
    clock.now += unscaledSeconds * clock.scale;
    ++clock.frames;
}

void Reset() {
    clock = {};
}

}  // namespace Quenvar::Time
