#pragma once

#include <cstdint>

/// The engine's time, read once a frame. Every frame's length comes from the one clock that follows the
/// sound device, so what is heard and what is drawn agree.
namespace Quenvar::Time {

/// Seconds of scaled game time since the start, as of this frame.
double Now();
/// This frame's scaled length in seconds.
float Delta();
/// Seconds since the start regardless of the time scale, as of this frame.
double Unscaled();
float UnscaledDelta();
std::uint64_t FrameCount();

/// How fast game time runs against real time; 0 stops it.
float Scale();
void SetScale(float scale);

/// The length of one fixed step.
constexpr float FixedStep = 0.02f;

/// Moves time on by one frame of `unscaledSeconds`. The engine calls it.
void Advance(double unscaledSeconds);
void Reset();

}  // namespace Quenvar::Time
