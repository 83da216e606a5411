#pragma once

#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// The engine-facing side of the core, on the kept object "QGameCore": it makes the core, builds it one
/// frame after its first frame, and passes the frames, the pause and the quit on to it.
class QGameInstance : public Component {
public:
    QGameInstance();

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void FixedUpdate(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void OnApplicationPause(bool paused) override;
};

/// Placed in the first scene: it makes the kept core object unless one exists, then removes itself.
class QGameBoot : public Component {
protected:
    void Awake() override;
};

}  // namespace Quenvar::Music
