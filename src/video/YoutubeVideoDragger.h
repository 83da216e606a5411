#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

/// Lets the player drag a small window up or down the screen. Let go in the upper half, it glides to
/// `topPos` under the top right corner; in the lower half, to `bottomPos` over the bottom right corner.
/// Positions are anchored positions in the canvas's units.
class YoutubeVideoDragger : public Component,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
public:
    Vec2 topPos;
    Vec2 bottomPos;
    /// Seconds of the glide into place.
    float speed = 0.1f;

    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;

    /// Whether the window last settled at the top.
    bool AtTop() const { return atTop; }

protected:
    void Awake() override;

private:
    RectTransform* rect = nullptr;
    /// The touch's offset from the window when the drag began, in interface pixels.
    Vec2 diffPos;
    bool atTop = false;
};

}  // namespace Quenvar::Music
