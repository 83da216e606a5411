#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Quenvar {

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = std::clamp(value, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (mode == Mode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Blended in logarithms, so that a screen twice as wide and half as tall keeps scale 1 at match 0.5.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(byWidth, byHeight, match));
}

}  // namespace Quenvar
