#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quenvar {

/// How a tween or a keyframe segment moves from its start to its end over time.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InSine,
    OutSine,
    InOutSine,
};

/// The easing curves: progress in 0..1 to the share of the way covered. Every curve gives 0 at 0 and 1 at 1;
/// back and elastic overshoot in between.
namespace Easing {

float Apply(Ease ease, float t);

/// A curve by name, as templates write it: "linear", or a kind (quad, cubic, back, elastic, bounce, sine)
/// with "in", "out" or "inout" before or after it, in any case: "backout", "OutBack", "inoutsine".
std::optional<Ease> Parse(std::string_view name);

}  // namespace Easing
}  // namespace Quenvar
