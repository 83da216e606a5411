/*
 * Reads the current pixel size from the host and keeps a copy in the preference store, for
 * comparing the two later.
 */
#include "gameplay/ScreenShape.h"

#include "core/services/Constant.h"
#include "engine/Engine.h"
#include "engine/io/Preferences.h"

namespace Quenvar::Music {

ScreenShape ScreenShape::Current() {
    Host::Size size = Engine::CurrentHost().PixelSize();
    return {size.width, size.height};
}

ScreenShape ScreenShape::Stored() {
    ScreenShape now = Current();
    Preferences& store = Preferences::Current();
    // Each side falls back on its own, so before the first Store the result equals Current and no
    // change shows.
    return {store.GetInt(Constant::SCREEN_WIDTH, now.width),
            store.GetInt(Constant::SCREEN_HEIGHT, now.height)};
}

void ScreenShape::Store() const {
    Preferences& store = Preferences::Current();
    store.SetInt(Constant::SCREEN_HEIGHT, height);
    store.SetInt(Constant::SCREEN_WIDTH, width);
}

}  // namespace Quenvar::Music
