/*
 * Sets a scaler's match and switches the ScreenShapeMatch component on the same object, on for
 * fitted canvases and off for dialogs.
 */
#include "core/services/PubMethodCanvas.h"

#include "core/widgets/ScreenShapeMatch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music::PubMethod {

float MatchForScreen(Host::Size screen) {
    if (screen.width <= 0 || screen.height <= 0) return 0;
    // The limit lies just under 16:9, so 1080x1920 (1.77778) gives 0, while 1536x2048 (1.333)
    // gives 1.
    return float(screen.height) / float(screen.width) < TallScreenRatio ? 1.0f : 0.0f;
}

void FixResolutionCanvas(CanvasScaler& canvasScaler) {
    canvasScaler.SetMatchWidthOrHeight(MatchForScreen(UiSystem::ScreenSize()));
    SceneObject& object = canvasScaler.Object();
    if (auto follower = object.Get<ScreenShapeMatch>()) {
        // A follower switched off by the dialog function is reused, not added twice.
        follower->SetEnabled(true);
    } else {
        object.Add<ScreenShapeMatch>();
    }
}

void FixResolutionCanvasDialog(CanvasScaler& canvasScaler) {
    canvasScaler.SetMatchWidthOrHeight(DialogMatch);
    if (auto follower = canvasScaler.Object().Get<ScreenShapeMatch>()) follower->SetEnabled(false);
}

}  // namespace Quenvar::Music::PubMethod
