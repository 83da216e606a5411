#include "engine/ui/UiDrawContext.h"

#include "engine/scene/SceneObject.h"

namespace Quenvar {

Transform2D UiDrawContext::ToPixels(const SceneObject& object) const {
    Vec2 origin = object.ToWorld({0, 0});
    Vec2 x = object.ToWorld({1, 0}) - origin;
    Vec2 y = object.ToWorld({0, 1}) - origin;
    Transform2D world{x.x, x.y, y.x, y.y, origin.x, origin.y};
    // Interface space has Y up from the bottom of the screen; pixels count down from the top.
    Transform2D flip{1, 0, 0, -1, 0, screenHeight};
    return flip * world;
}

}  // namespace Quenvar
