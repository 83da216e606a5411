#pragma once

namespace Quenvar {

/// Moves `current` towards `target` as a critically damped spring: fast at first, slowing as it nears,
/// never overshooting. `velocity` is the running speed, kept by the caller between steps; `smoothTime` is
/// roughly the time to get there; `maxSpeed` caps the speed. Returns the new value after `deltaTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace Quenvar
