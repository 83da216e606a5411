/*
 * Starts a scene load and adds up frame time, holding back activation until the wait is over.
 */
#include "core/services/LoadScene.h"

namespace Quenvar::Music {

LoadScene::LoadScene() {
    WantUpdates(UpdatePhase);
}

void LoadScene::Start() {
    async = Scenes::LoadAsync(sceneToLoad);
    if (currentTime < waitTime) async->allowActivation = false;
}

void LoadScene::Update(float deltaTime) {
    if (!async || currentTime >= waitTime) return;
    currentTime += deltaTime;
    if (currentTime >= waitTime) {
        currentTime = waitTime;
        async->allowActivation = true;
        if (progress) progress(1);
    } else if (progress) {
        // With waitTime 4, one second in shows 1 - 1/4 = 0.75.
        progress(1 - currentTime / waitTime);
    }
}

}  // namespace Quenvar::Music
