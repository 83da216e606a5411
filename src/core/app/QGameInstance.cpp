/*
 * Ties the game core to the engine's component callbacks. The boot component makes one object that
 * outlives scene loads; the instance on it makes the core when it wakes, builds it from a routine,
 * then hands it the frame and pause callbacks.
 */
#include "core/app/QGameInstance.h"

#include "core/app/QGameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {
namespace {

constexpr std::string_view CoreObjectName = "QGameCore";

/// The core is built one frame after the component's first frame, once the first scene has settled.
Routine InitNextFrame(Ref<SceneObject> go) {
    co_await NextFrame{};
    QGameCore::GetInstance().InitGameCore(go);
}

}  // namespace

QGameInstance::QGameInstance() {
    WantUpdates(UpdatePhase | LateUpdatePhase | FixedUpdatePhase);
}

void QGameInstance::Awake() {
    // The result is dropped on purpose: the call is made for its side effect, so the core exists
    // before the first frame is forwarded.
    QGameCore::GetInstance();
    Engine::CurrentHost().KeepScreenOn(true);
}

void QGameInstance::Start() {
    Routines::Start(this, InitNextFrame(ObjectRef()));
}

void QGameInstance::Update(float) {
    QGameCore::GetInstance().UpdateGame();
}

void QGameInstance::FixedUpdate(float) {
    QGameCore::GetInstance().FixedUpdateGame();
}

void QGameInstance::LateUpdate(float) {
    QGameCore::GetInstance().LateUpdateGame();
}

void QGameInstance::OnApplicationPause(bool paused) {
    QGameCore::GetInstance().OnApplicationPause(paused);
}

void QGameBoot::Awake() {
    // Loading the first scene again runs this again, while the kept object is still there. Without
    // the lookup a second instance would forward each frame twice.
    if (!SceneObject::FindAnywhere(CoreObjectName)) {
        auto core = SceneObject::Create(std::string(CoreObjectName));
        core->KeepAcrossLoads();
        core->Add<QGameInstance>();
    }
    ObjectRef()->Destroy();
}

}  // namespace Quenvar::Music
