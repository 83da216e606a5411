/*
 * Anchors the panel to the safe area as shares of the screen, its top edge TopGap pixels lower.
 */
#include "core/widgets/FixResolutionShop.h"

namespace Quenvar::Music {

void FixResolutionShop::ApplySafeArea(Rect r) {
    Vec2 screen = ScreenSize();
    if (!(r.height < screen.y)) return;
    Applied(r);
    Panel().SetAnchors({r.x / screen.x, r.y / screen.y},
                       {(r.x + r.width) / screen.x, (r.y + r.height - TopGap) / screen.y});
}

}  // namespace Quenvar::Music
