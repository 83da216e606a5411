/*
 * Finds what a clip leaves visible, in the world and in a camera's pixels, and has drawables look
 * for their clip again when it comes or goes. Both rectangles are worked out anew at each call
 * from the area and the object's placement, so no stored result can go stale. Enabling and
 * disabling take the same walk down the children.
 */
#include "engine/render/RectClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

Rect BoundsOf(const Vec2 (&corners)[4]) {
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return Rect::FromCorners(low, high);
}

}  // namespace

Rect RectClip::WorldRect() const {
    const SceneObject& object = Object();
    Vec2 corners[4] = {object.ToWorld(area.Min()), object.ToWorld({area.x + area.width, area.y}),
                       object.ToWorld(area.Max()), object.ToWorld({area.x, area.y + area.height})};
    return BoundsOf(corners);
}

PixelRect RectClip::PixelRectFor(const Transform2D& worldToPixels) const {
    Rect world = WorldRect();
    Vec2 corners[4] = {
        worldToPixels.Apply(world.Min()), worldToPixels.Apply({world.x + world.width, world.y}),
        worldToPixels.Apply(world.Max()), worldToPixels.Apply({world.x, world.y + world.height})};
    Rect pixels = BoundsOf(corners);
    // Rounds the edges and takes the size from them, so clips that share an edge meet on the same
    // pixel. From 10.4 with width 5.2 the edges 10.4 and 15.6 become 10 and 16, giving width 6,
    // where rounding the width alone would give 5.
    int left = int(std::lround(pixels.x)), top = int(std::lround(pixels.y));
    return {left, top, int(std::lround(pixels.x + pixels.width)) - left,
            int(std::lround(pixels.y + pixels.height)) - top};
}

void RectClip::TellDrawablesBelow() {
    std::vector<Ref<Drawable>> below;
    Object().GetAllInChildren<Drawable>(below, true);
    for (auto& drawable : below)
        if (drawable->IsLive()) drawable->FindClip();
}

void RectClip::OnEnable() {
    TellDrawablesBelow();
}

void RectClip::OnDisable() {
    TellDrawablesBelow();
}

}  // namespace Quenvar
