#pragma once

#include "engine/math/Color.h"

namespace Quenvar {

/// Anything drawn in a colour: sprites, images, labels. Fades and tints act through this.
class Tinted {
public:
    virtual ~Tinted() = default;
    virtual Color Tint() const = 0;
    virtual void SetTint(Color color) = 0;
};

}  // namespace Quenvar
