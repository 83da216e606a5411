/*
 * Sizes the cameras from the stored screen shape so that the visible width stays at ViewWidth.
 */
#include "gameplay/ClampCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ScreenShape.h"

namespace Quenvar::Music {

float ClampCamera::CameraSize(int width, int height) {
    if (width <= 0 || height <= 0) return ViewWidth * 0.5f * 16 / 9;
    // At 1080 by 2400 this is ViewWidth * 1.11, half the visible height.
    return ViewWidth / float(width) * 0.5f * float(height);
}

void ClampCamera::GenCameraSize() {
    ScreenShape shape = ScreenShape::Stored();
    float size = CameraSize(shape.width, shape.height);
    auto background = SceneObject::FindAnywhere("BGCamera");
    auto play = SceneObject::FindAnywhere("InGameCamera");
    Ref<Camera> first = background ? background->Get<Camera>() : Ref<Camera>();
    Ref<Camera> second = play ? play->Get<Camera>() : Ref<Camera>();
    // Both named cameras are set together; if either is absent, only this object's own camera is.
    if (first && second) {
        first->SetOrthographicSize(size);
        second->SetOrthographicSize(size);
    } else if (auto own = Get<Camera>()) {
        own->SetOrthographicSize(size);
    }
}

void ClampCamera::Awake() {
    GenCameraSize();
}

}  // namespace Quenvar::Music
