/*
 * Builds clips key by key and samples their curves. Key and Event insert in time order, and
 * Evaluate depends on that order for its binary search.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

#include "engine/math/Vector.h"

namespace Quenvar {

std::array<float, 4> ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    // These two returns also ensure that the search below finds a key with another one before it.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float at, const ClipKey& key) { return at < key.time; });
    const ClipKey& from = *(after - 1);
    if (property == ClipProperty::Active) return from.value;
    float span = after->time - from.time;
    // The ease comes from the later key. With linear keys of 0 at 1 s and 8 at 3 s, time 1.5 gives
    // a share of 0.25 and a value of 2.
    float share = span > 0 ? Easing::Apply(after->ease, (time - from.time) / span) : 1;
    std::array<float, 4> value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(from.value[i], after->value[i], share);
    return value;
}

Clip& Clip::Key(std::string_view path, ClipProperty property, float time, std::array<float, 4> value,
                Ease ease) {
    auto curve = std::find_if(curves.begin(), curves.end(),
                              [&](const ClipCurve& c) { return c.path == path && c.property == property; });
    if (curve == curves.end()) {
        curves.push_back({std::string(path), property, {}});
        curve = curves.end() - 1;
    }
    auto& keys = curve->keys;
    // A key at a time already taken goes after the earlier one instead of replacing it, which
    // makes the value jump there.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& key) { return t < key.time; });
    keys.insert(at, {time, value, ease});
    length = std::max(length, time);
    return *this;
}

Clip& Clip::Event(float time, std::string eventName) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const ClipEvent& event) { return t < event.time; });
    events.insert(at, {time, std::move(eventName)});
    length = std::max(length, time);
    return *this;
}

}  // namespace Quenvar
