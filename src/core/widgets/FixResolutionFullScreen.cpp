/*
 * Turns the safe area's pixel rectangle into anchors by dividing its edges by the screen's size.
 */
#include "core/widgets/FixResolutionFullScreen.h"

namespace Quenvar::Music {

void FixResolutionFullScreen::ApplySafeArea(Rect r) {
    Vec2 screen = ScreenSize();
    Applied(r);
    Panel().SetAnchors({r.x / screen.x, r.y / screen.y},
                       {(r.x + r.width) / screen.x, (r.y + r.height) / screen.y});
}

}  // namespace Quenvar::Music
