/*
 * Keeps a drawable's world transform, bounds, depth and clip current, and its entry in the spatial
 * index in step. Enabling, moving and a change of local bounds each recompute the place before
 * telling the index.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/RectClip.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {

std::uint64_t Drawable::SortKeyFor(int pass) const {
    return SortKey::Make(pass, sortingLayer, orderInLayer, depth);
}

void Drawable::TakePlace() {
    SceneObject& object = Object();
    // Three probed points give the matrix: the images of the unit axes, less the origin's, are its
    // columns.
    Vec2 origin = object.ToWorld({0, 0});
    Vec2 across = object.ToWorld({1, 0}) - origin;
    Vec2 up = object.ToWorld({0, 1}) - origin;
    toWorld = {across.x, across.y, up.x, up.y, origin.x, origin.y};
    depth = object.WorldPosition().z;

    Rect local = LocalBounds();
    Vec2 corners[4] = {toWorld.Apply(local.Min()), toWorld.Apply({local.x + local.width, local.y}),
                       toWorld.Apply(local.Max()), toWorld.Apply({local.x, local.y + local.height})};
    // All four corners count, as a turn moves the extremes: a 2 by 2 square turned 45 degrees gets
    // bounds about 2.83 wide.
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    worldBounds = Rect::FromCorners(low, high);
}

void Drawable::BoundsChanged() {
    // Nothing is lost by returning, as OnEnable takes the place afresh.
    if (!IsLive()) return;
    TakePlace();
    RenderWorld::Current().Index().Update(*this);
}

void Drawable::FindClip() {
    clip = nullptr;
    // The nearest live RectClip wins, starting at the object itself; outer ones are not combined
    // with it.
    for (SceneObject* at = &Object(); at; at = at->Parent().Get()) {
        if (auto found = at->Get<RectClip>(); found && found->IsLive()) {
            clip = found;
            return;
        }
    }
}

void Drawable::OnEnable() {
    WantMoveNotices();
    TakePlace();
    FindClip();
    RenderWorld::Current().Index().Add(*this);
}

void Drawable::OnDisable() {
    RenderWorld::Current().Index().Remove(*this);
}

void Drawable::OnMoved() {
    TakePlace();
    // A move may be a change of parent, under another clip.
    FindClip();
    RenderWorld::Current().Index().Update(*this);
}

}  // namespace Quenvar
