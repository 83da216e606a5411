#include "engine/ui/SmoothDamp.h"

#include <algorithm>

namespace Quenvar {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for long steps.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float wanted = target;
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Landing past the target would be an overshoot: stop on it instead.
    if ((wanted - current > 0) == (result > wanted)) {
        result = wanted;
        velocity = 0;
    }
    return result;
}

}  // namespace Quenvar
