/*
 * Answers where a scene object's drawable shows on the window, and hands that answer to OnScreen
 * as a callback. LookOf walks the current cameras in order and takes the first live one whose mask
 * and view admit the drawable's world bounds.
 */
#include "engine/render/DrawablesOnScreen.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

/// Where a drawable lands on the window, through the first camera that draws it.
std::optional<OnScreen::Look> LookOf(const SceneObject& object) {
    auto drawable = object.Get<Drawable>();
    if (!drawable || !drawable->IsLive()) return std::nullopt;
    const Rect& bounds = drawable->WorldBounds();
    for (Camera* camera : RenderWorld::Current().Cameras()) {
        // Layer 3 tests the mask bit worth 8; SetLayer keeps layers within 0 to 31, so the shift
        // stays in range.
        if (!camera->IsLive() || !(camera->CullingMask() & (1u << drawable->Layer()))) continue;
        if (!camera->WorldView().Overlaps(bounds)) continue;
        // The mapping may flip an axis, so the corners are sorted again before they form a
        // rectangle.
        Vec2 a = camera->WorldToScreen(bounds.Min()), b = camera->WorldToScreen(bounds.Max());
        OnScreen::Look look{Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                              {std::max(a.x, b.x), std::max(a.y, b.y)}),
                            std::nullopt};
        if (auto text = object.Get<TextRenderer>()) look.text = text->Text();
        return look;
    }
    return std::nullopt;
}

}  // namespace

void RegisterDrawablesOnScreen() {
    static bool registered = false;
    // exchange returns the old value, so only the first call registers.
    if (std::exchange(registered, true)) return;
    OnScreen::Register(LookOf);
}

}  // namespace Quenvar
