#pragma once

#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// Fits the play scene's two cameras to the screen's width: four lanes of 1.8 units fill it across, and
/// the view is as tall as the screen's shape makes it.
class ClampCamera : public Component {
public:
    /// The world's width across the screen.
    static constexpr float ViewWidth = 7.2f;

    /// Half the view's height for a screen of this many pixels.
    static float CameraSize(int width, int height);
    /// Sets both play cameras' size (or, without them, its own camera's) from the stored screen size.
    void GenCameraSize();

protected:
    void Awake() override;
};

}  // namespace Quenvar::Music
