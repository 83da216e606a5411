#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Quenvar {

class Graphic;

/// What holds for a graphic as a canvas walk reaches it.
struct CanvasWalkState {
    /// The product of the canvas groups above it.
    float alpha = 1;
    /// Whether pointers may hit it (no canvas group above turns them off).
    bool blocksRaycasts = true;
    /// Whether it lies inside a rectangle mask, and the mask's rectangle in interface space.
    bool clipped = false;
    Rect clip;
    /// The nearest fading mask above it: its rectangle in interface space, and how many pixels inside its
    /// left and right edges the graphic fades over (0 for no fade).
    Rect fadeArea;
    float fadeWidth = 0;
};

/// Receives the graphics of a canvas in drawing order, back to front.
class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;
    virtual void Visit(Graphic& graphic, const CanvasWalkState& state) = 0;
};

/// The root of a piece of screen-space interface, drawn over the world. A canvas at the top of the
/// interface (no canvas above it) covers the whole screen: its rectangle is the screen in canvas units,
/// as its `CanvasScaler` sets them. Canvases draw by sort order, then by their place in the tree. A
/// canvas inside another is part of it unless it overrides sorting, in which case it draws (and takes
/// pointers) as a layer of its own at its own sort order.
class Canvas : public Component {
public:
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);
    void SetOverrideSorting(bool value);

    /// No canvas above it.
    bool IsRoot() const { return root; }
    /// Draws as a layer of its own.
    bool IsLayer() const { return root || overrideSorting; }
    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas at the top above this one (itself when it is at the top).
    Canvas& RootCanvas() const;

    /// The nearest canvas on `object` or above it, if any.
    static Canvas* Of(const SceneObject& object);

    /// Fits a top canvas to the screen; works out which canvases it is under. The interface calls it
    /// before hit testing and drawing.
    void Refresh();
    /// The graphics of this layer in drawing order, leaving out layers of their own below it.
    void Walk(CanvasVisitor& visitor) const;

    /// The layer's place among layers: sort order, then tree order.
    bool DrawsBefore(const Canvas& other) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTreeKey();

    int sortOrder = 0;
    bool overrideSorting = false;
    bool root = true;
    bool wasRoot = false;
    float scale = 1;
    /// Kept scenes over others, then the sibling indices from the top of the scene down to this canvas.
    std::vector<std::uint32_t> treeKey;
};

}  // namespace Quenvar
