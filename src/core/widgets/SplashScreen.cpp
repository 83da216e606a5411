/*
 * Builds the splash from its prefab, starts the fades and sets a timer that ends in Finish, which
 * destroys the object and then runs the callback. The timer captures this, so the destructor has
 * to kill it before the members go.
 */
#include "core/widgets/SplashScreen.h"

#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/services/TimerHelper.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {

SplashScreen::SplashScreen(Ref<SceneObject> parent, std::function<void()> finish)
    : finishCall(std::move(finish)) {
    gameObject = PubMethod::GetInstanceGObyPath(Prefab, parent);
    shadow = QGCommonFunc::GetComponentByName<UiImage>(gameObject, "Shadow");
    icon = QGCommonFunc::GetComponentByName<UiImage>(gameObject, "Logo");
    for (const Ref<UiImage>& image : {shadow, icon})
        if (image) Tweens::Fade(image, 1, FadeSeconds);
    timerID = TimerHelper::SetTimer([this] { Finish(); }, delayTime);
}

SplashScreen::~SplashScreen() {
    TimerHelper::KillTimer(timerID);
    if (gameObject) gameObject->Destroy();
}

void SplashScreen::Finish() {
    timerID = -1;
    // Taken first: the call may drop this splash.
    std::function<void()> finish = std::move(finishCall);
    // Everything is released before the callback runs, and no member is touched after it, since
    // this object may be gone by then.
    if (gameObject) gameObject->Destroy();
    gameObject = {};
    shadow = {};
    icon = {};
    if (finish) finish();
}

}  // namespace Quenvar::Music
