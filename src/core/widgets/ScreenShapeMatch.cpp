#include "core/widgets/ScreenShapeMatch.h"

#include "core/services/PubMethodCanvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {

ScreenShapeMatch::ScreenShapeMatch() {
    WantUpdates(UpdatePhase);
}

void ScreenShapeMatch::OnEnable() {
    Fit();
}

void ScreenShapeMatch::Update(float) {
    // Before the interface lays out and draws, so a resized window is drawn fitted in its first frame.
    if (UiSystem::ScreenSize() != fitted) Fit();
}

void ScreenShapeMatch::Fit() {
    // Without its scaler yet (a template may add it later), it tries again next frame.
    auto scaler = Get<CanvasScaler>();
    if (!scaler) return;
    fitted = UiSystem::ScreenSize();
    scaler->SetMatchWidthOrHeight(PubMethod::MatchForScreen(fitted));
}

}  // namespace Quenvar::Music
