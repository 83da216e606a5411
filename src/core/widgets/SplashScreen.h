#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class UiImage;
}

namespace Quenvar::Music {

/// The logo over a parent object for a moment: it fades in over half a second and, `delayTime` seconds
/// after it was made, reports back once and goes, leaving nothing behind. A splash dropped earlier goes
/// at once and reports nothing.
class SplashScreen {
public:
    static constexpr std::string_view Prefab = "Prefabs/SplashScreen";
    static constexpr float FadeSeconds = 0.5f;

    SplashScreen(Ref<SceneObject> parent, std::function<void()> finishCall);
    SplashScreen(const SplashScreen&) = delete;
    ~SplashScreen();

    /// The splash's object while it shows.
    Ref<SceneObject> Object() const { return gameObject; }

private:
    void Finish();

    Ref<SceneObject> gameObject;
    float delayTime = 1;
    Ref<UiImage> shadow;
    Ref<UiImage> icon;
    std::function<void()> finishCall;
    int timerID = -1;
};

}  // namespace Quenvar::Music
