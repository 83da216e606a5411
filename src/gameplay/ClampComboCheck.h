#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {

/// Places the two zones under the play camera by the screen's shape: the judging line low on the start
/// screen, then, when play starts, the line across the middle and the bottom zone along the view's lower
/// edge. The camera's first child is the bottom zone, its second the judging line.
class ClampComboCheck : public Component {
public:
    /// How far the two zones sit from the camera, away from the tiles, so that they draw behind them.
    static constexpr float ZoneDepth = 10;

    /// The component of the current scene, or null.
    static Ref<ClampComboCheck> Instance();

    /// Where the judging line waits on the start screen, below the view's middle.
    static float StartLineHeight(int width, int height, float orthographicSize);

    void SetupWhenPlaying();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quenvar::Music
