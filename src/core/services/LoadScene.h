#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Quenvar::Music {

/// Placed in a scene: loads `sceneToLoad` in the background and lets it take over only once `waitTime`
/// seconds have passed, counting down on `progress` meanwhile.
class LoadScene : public Component {
public:
    LoadScene();

    std::string sceneToLoad;
    float waitTime = 0;
    /// Shows the countdown, from 1 towards 0, and 1 when the wait is over; optional.
    std::function<void(float value)> progress;

    float CurrentTime() const { return currentTime; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::shared_ptr<Scenes::Pending> async;
    float currentTime = 0;
};

}  // namespace Quenvar::Music
