/*
 * Fits the background to the stored screen shape at the start and again when the current shape
 * differs.
 */
#include "gameplay/BackgroundScript.h"

#include "core/app/QGameCore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ClampCamera.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/ScreenShape.h"

namespace Quenvar::Music {

BackgroundScript::BackgroundScript() {
    WantUpdates(UpdatePhase);
}

float BackgroundScript::ScaleFor(int width, int height) {
    if (width <= 0) return 1;
    float ratio = float(height) / float(width);
    // A 1080 by 2400 screen has ratio 2.222 and scale 2.222 / 1.77 = 1.26; wider shapes keep 1.
    return ratio >= DrawnRatio ? ratio / ScaleRatio : 1.0f;
}

void BackgroundScript::GenLocalScale() {
    ScreenShape shape = ScreenShape::Stored();
    float scale = ScaleFor(shape.width, shape.height);
    Object().SetLocalScale({scale, scale});
}

void BackgroundScript::Start() {
    if (Camera* main = Camera::Main()) cameraController = main->Get<ClampCamera>();
    GenLocalScale();
}

void BackgroundScript::Update(float) {
    ScreenShape now = ScreenShape::Current();
    if (ScreenShape::Stored() == now) return;
    // Stored before the refits, because GenLocalScale and GenCameraSize read the stored shape, and
    // so that the next frame sees no change.
    now.Store();
    GenLocalScale();
    if (QGameCore::Exists())
        if (auto play = QGameCore::GetInstance().GetSubSys<GamePlaySys>()) play->ResetRootCanvas();
    if (cameraController) cameraController->GenCameraSize();
}

}  // namespace Quenvar::Music
