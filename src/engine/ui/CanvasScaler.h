#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quenvar {

/// How a canvas at the top of the interface maps its units to pixels. With "scale with screen size" one
/// canvas unit is a pixel of the reference screen: the scale is the width ratio, the height ratio, or a
/// blend of the two (in proportion, so 0.5 is their geometric mean) as `match` goes from 0 to 1. A
/// constant pixel size uses `scaleFactor` as it stands. On a canvas inside another canvas it does nothing.
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    void SetMode(Mode value) { mode = value; }
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value) { referenceResolution = value; }
    /// 0 follows the width, 1 the height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }

    /// Pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(Vec2 screen) const;

private:
    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{720, 1280};
    float match = 0;
    float scaleFactor = 1;
};

}  // namespace Quenvar
