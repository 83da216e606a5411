/*
 * Turns the stored screen shape and the half-height of the camera on the same object into local
 * positions for that object's first two children. Awake publishes the component in a shared slot
 * and OnDestroy empties it. Start sets the waiting line's place and SetupWhenPlaying later
 * overwrites it, so a call made before Start would be undone.
 */
#include "gameplay/ClampComboCheck.h"

#include "engine/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ScreenShape.h"

namespace Quenvar::Music {
namespace {

struct CurrentClamp {
    Ref<ClampComboCheck> clamp;
};

/// A 9:16 screen: the shape the start line's place is measured on.
constexpr float ReferenceAspect = 0.5625f;
constexpr float StartLineLift = 2.3f;

float OrthographicSizeOf(const Component& component) {
    auto camera = component.Get<Camera>();
    return camera ? camera->OrthographicSize() : 0;
}

}  // namespace

Ref<ClampComboCheck> ClampComboCheck::Instance() {
    return SharedExists<CurrentClamp>() ? Shared<CurrentClamp>().clamp : Ref<ClampComboCheck>();
}

// At 1080 by 1920 the ratio of aspects is 1 and the line lies 2.3 above the view's lower edge. At
// 3:4 the ratio is 1.333 and the lift falls to about 1.73. A height of zero counts as 9:16.
float ClampComboCheck::StartLineHeight(int width, int height, float orthographicSize) {
    float aspect = height > 0 ? float(width) / float(height) : ReferenceAspect;
    return StartLineLift / (aspect / ReferenceAspect) - orthographicSize;
}

void ClampComboCheck::Awake() {
    Shared<CurrentClamp>().clamp = this;
}

void ClampComboCheck::OnDestroy() {
    // Empties the slot only while it still holds this component, so an instance that registered
    // later keeps its place.
    if (SharedExists<CurrentClamp>() && Shared<CurrentClamp>().clamp.Get() == this)
        Shared<CurrentClamp>().clamp = {};
}

void ClampComboCheck::Start() {
    if (Object().ChildCount() < 2) return;
    ScreenShape screen = ScreenShape::Current();
    float line = StartLineHeight(screen.width, screen.height, OrthographicSizeOf(*this));
    Object().Child(1).SetLocalPosition({0, line, ZoneDepth});
}

void ClampComboCheck::SetupWhenPlaying() {
    if (Object().ChildCount() < 2) return;
    float size = OrthographicSizeOf(*this);
    Object().Child(1).SetLocalPosition({0, 0, ZoneDepth});
    Object().Child(0).SetLocalPosition({0, -size, ZoneDepth});
}

}  // namespace Quenvar::Music
