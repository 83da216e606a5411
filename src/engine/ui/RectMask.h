#pragma once

#include "engine/scene/Component.h"

namespace Quenvar {

/// Clips everything below its object to the object's rectangle, for drawing and for pointers alike: a
/// scroll view's viewport carries one, so rows scrolled out of it neither show nor take taps.
class RectMask : public Component {};

}  // namespace Quenvar
