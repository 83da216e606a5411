#include "core/widgets/FixResolutionDevice.h"

namespace Quenvar::Music {

void FixResolutionDevice::ApplySafeArea(Rect r) {
    // A screen without a notch keeps the panel where the template put it; the check then repeats
    // every frame, which costs one comparison.
    if (!(r.height < ScreenSize().y)) return;
    Applied(r);
    Panel().SetAnchoredPosition({r.x, r.y - NotchDrop});
}

}  // namespace Quenvar::Music
