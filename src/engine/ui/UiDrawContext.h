#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"

namespace Quenvar {

class SceneObject;

/// What a graphic needs to add itself to the frame: the list, how its object's units reach window
/// pixels, and the scale at which its canvas turns canvas units into pixels (text is set at that size).
class UiDrawContext {
public:
    UiDrawContext(DrawList& list, float screenHeight) : list(list), screenHeight(screenHeight) {}

    DrawList& List() const { return list; }
    /// The object's own units (Y up) to window pixels (from the top left, Y down).
    Transform2D ToPixels(const SceneObject& object) const;
    float CanvasScale() const { return canvasScale; }
    void SetCanvasScale(float scale) { canvasScale = scale; }

private:
    DrawList& list;
    float screenHeight;
    float canvasScale = 1;
};

}  // namespace Quenvar
