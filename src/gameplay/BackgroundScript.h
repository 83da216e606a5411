#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

class ClampCamera;

/// Keeps the play background covering the screen: it scales up for screens taller than 16:9, and when
/// the screen changes size it refits the background, the display and the cameras on the next frame.
class BackgroundScript : public Component {
public:
    /// The background's shape: 16:9, upright.
    static constexpr float DrawnRatio = 1.77777f;
    static constexpr float ScaleRatio = 1.77f;

    BackgroundScript();

    /// The background's scale for a screen of this many pixels.
    static float ScaleFor(int width, int height);
    void GenLocalScale();

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    Ref<ClampCamera> cameraController;
};

}  // namespace Quenvar::Music
