#pragma once

#include "engine/scene/Component.h"

namespace Quenvar {

/// Clips everything below its object to the object's rectangle, for drawing and for pointers alike: a
/// scroll view's viewport carries one, so rows scrolled out of it neither show nor take taps. With a fade,
/// what it holds also fades out towards its left and right edges rather than being cut there, as a
/// marquee's text does while it scrolls.
class RectMask : public Component {
public:
    /// Canvas units inside each side edge over which the contents fade to nothing; 0 cuts hard.
    float Fade() const { return fade; }
    void SetFade(float units) { fade = units; }

private:
    float fade = 0;
};

}  // namespace Quenvar
