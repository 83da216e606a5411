/*
 * Maps clamped progress to an eased share of the way, and curve names to `Ease` values. Both rely
 * on the order of `Ease`: after `Linear`, every family holds three values in a row, in, out and
 * in-out. One in-curve per family is written out and the other two forms are derived from it, so a
 * new family needs its three values in that order, a case in `In` and a row in `Families`.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Quenvar::Easing {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// How far back and elastic curves overshoot.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 2 * Pi / 3;

// Parabolas that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second
// takes over there, dips to 0.75 and climbs back to 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// The in-curves; the out and in-out forms are made from them by symmetry.
float In(Ease kind, float t) {
    switch (kind) {
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::InElastic:
            // At 0 the formula below gives about -0.0005, so the ends are returned exactly.
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        default: return t;
    }
}

struct Family {
    std::string_view name;
    Ease in;
};
constexpr std::array<Family, 6> Families{{{"quad", Ease::InQuad},
                                          {"cubic", Ease::InCubic},
                                          {"back", Ease::InBack},
                                          {"elastic", Ease::InElastic},
                                          {"bounce", Ease::InBounce},
                                          {"sine", Ease::InSine}}};

}  // namespace

float Apply(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // Each family is laid out as in, out, in-out: the out curve mirrors the in curve through the centre.
    auto value = std::uint8_t(ease) - 1;
    // `OutBack` is 8, so value is 7: 1 + 7 / 3 * 3 = 7 is `InBack`, and 7 % 3 = 1 picks the out
    // form.
    Ease in = Ease(1 + value / 3 * 3);
    switch (value % 3) {
        case 0: return In(in, t);
        case 1: return 1 - In(in, 1 - t);
        default: return t < 0.5f ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
    }
}

std::optional<Ease> Parse(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "linear") return Ease::Linear;
    for (const Family& family : Families) {
        std::string_view text = lower;
        std::string_view mode;
        if (text.ends_with(family.name)) {
            mode = text.substr(0, text.size() - family.name.size());
        } else if (text.starts_with(family.name)) {
            mode = text.substr(family.name.size());
        } else {
            continue;
        }
        int offset = mode == "in" ? 0 : mode == "out" ? 1 : mode == "inout" ? 2 : -1;
        // A family without a mode, such as "back" alone, ends up here too.
        if (offset < 0) return std::nullopt;
        return Ease(std::uint8_t(family.in) + offset);
    }
    return std::nullopt;
}

}  // namespace Quenvar::Easing
