/*
 * With a safe area shorter than the screen, a 100-high panel lands 150 below r.y.
 */
#include "core/widgets/FixResolutionGamePlay.h"

namespace Quenvar::Music {

void FixResolutionGamePlay::ApplySafeArea(Rect r) {
    if (!(r.height < ScreenSize().y)) return;
    Applied(r);
    Panel().SetAnchoredPosition({r.x, r.y + Panel().SizeDelta().y * -1.5f});
}

}  // namespace Quenvar::Music
