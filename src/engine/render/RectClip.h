#pragma once

#include "engine/math/Rect.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Transform2D.h"
#include "engine/scene/Component.h"

namespace Quenvar {

/// Cuts everything drawn below its object (and on it) to a rectangle: for scrolling strips and masked
/// panels in the scene. Drawables find their nearest clip as they come live or move.
class RectClip : public Component {
public:
    void SetArea(Rect local) { area = local; }

    /// The world rectangle that holds the area (its bounds when the object is turned).
    Rect WorldRect() const;
    /// The pixels it leaves visible for a camera's world-to-pixel map.
    PixelRect PixelRectFor(const Transform2D& worldToPixels) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TellDrawablesBelow();

    Rect area{-1, -1, 2, 2};
};

}  // namespace Quenvar
