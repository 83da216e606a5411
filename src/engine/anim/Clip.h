#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"

namespace Quenvar {

/// What a keyframe curve drives on its object.
enum class ClipProperty : std::uint8_t {
    /// Local x and y; z is left alone.
    Position,
    Scale,
    /// Local degrees.
    Rotation,
    /// The colour of the object's first `Tinted` component.
    Colour,
    /// The alpha of the object's `Faded` component, or else of its first `Tinted` one.
    Alpha,
    /// Shown from a key of 1, hidden from a key of 0; it steps, never blends.
    Active,
};

/// A value at a moment. `ease` shapes the segment that arrives at this key from the one before.
struct ClipKey {
    float time = 0;
    std::array<float, 4> value{};
    Ease ease = Ease::Linear;
};

/// The keys of one property of one object, in time order.
struct ClipCurve {
    /// Below the object that plays the clip, as names joined by '/', each a direct child of the one before;
    /// empty for that object itself.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    std::vector<ClipKey> keys;

    /// The value at `time`: held before the first key and after the last, blended between.
    std::array<float, 4> Evaluate(float time) const;
};

/// A named moment of a clip that listeners hear of as the clip passes it.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A named animation over child objects: curves of keys, played by a `ClipPlayer` on a track. Clips are
/// data, usually read from a template.
struct Clip {
    std::string name;
    float length = 0;
    /// Whether a trigger or a follow-on plays it in a loop.
    bool loop = false;
    /// The clip that a track goes on to when this one ends and nothing is queued, as an animator returns
    /// to its idle state.
    std::string next;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;

    /// Adds a key, keeping the curve in time order; the clip grows to last at least until it.
    Clip& Key(std::string_view path, ClipProperty property, float time, std::array<float, 4> value,
              Ease ease = Ease::Linear);
    Clip& Event(float time, std::string name);
};

}  // namespace Quenvar
