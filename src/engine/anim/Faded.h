#pragma once

namespace Quenvar {

/// Anything whose whole subtree fades as one, as an interface panel does: its alpha multiplies that of
/// everything drawn below it. Panel fades and keyframe alpha act through this; a single sprite or label
/// fades through `Tinted` instead.
class Faded {
public:
    virtual ~Faded() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Quenvar
