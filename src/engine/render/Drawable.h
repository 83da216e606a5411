#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class Camera;
class RectClip;

/// What a drawable needs to draw itself for one camera.
struct DrawContext {
    DrawList& list;
    const Camera& camera;
    /// World units to output pixels.
    Transform2D worldToPixels;
    /// The camera's pass, the top of every sort key it draws with.
    int pass = 0;
    /// Output pixels per world unit, for rasterising text at the size it shows.
    float pixelsPerUnit = 1;
};

/// A component that cameras draw: it has bounds in the world, a culling layer, and a place in the drawing
/// order (sorting layer, then order in layer, then depth). It keeps its place in the spatial index up to
/// date as it moves, so cameras look only at what they can see.
///
/// Subclasses say what they cover with `LocalBounds` and call `BoundsChanged` when that changes. A
/// subclass that overrides `OnEnable`, `OnDisable` or `OnMoved` calls the base's too.
class Drawable : public Component {
public:
    Drawable() = default;

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int OrderInLayer() const { return orderInLayer; }
    void SetOrderInLayer(int order) { orderInLayer = order; }
    /// The culling layer (0 to 31), which cameras select by their culling mask.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer & 31; }

    /// The world rectangle it covers, as of its last move.
    const Rect& WorldBounds() const { return worldBounds; }
    /// Its own units to world units, as of its last move.
    const Transform2D& ToWorld() const { return toWorld; }
    float Depth() const { return depth; }
    /// The nearest rectangular clip above it, if any.
    const RectClip* Clip() const { return clip.Get(); }

    /// Adds its triangles for one camera.
    virtual void Draw(const DrawContext& context) = 0;

    /// The sort key it draws with for a camera's pass.
    std::uint64_t SortKeyFor(int pass) const;
    /// Looks again for the clip above it; clips call it when they come and go.
    void FindClip();

protected:
    /// What it covers, in its own units.
    virtual Rect LocalBounds() const = 0;
    /// Recomputes the world bounds and refiles it.
    void BoundsChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class SpatialIndex;

    void TakePlace();

    Rect worldBounds;
    Transform2D toWorld;
    Ref<RectClip> clip;
    float depth = 0;
    int sortingLayer = 0;
    int orderInLayer = 0;
    int layer = 0;
    // The spatial index's bookkeeping.
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    std::int32_t indexSlot = -1;
    std::int32_t indexLevel = 0;
    bool indexLarge = false;
};

}  // namespace Quenvar
