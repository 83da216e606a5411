/*
 * Loads scenes by name or build index, either at once or through routines that check a pending
 * load once a frame. Each way ends in RecordLoadedLevel, which copies the active scene's name and
 * so has to wait until the new scene is in place. The routines call back after that, so a callback
 * can already read the new name.
 */
#include "core/services/LevelMgr.h"

#include <memory>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Quenvar::Music {
namespace {

Routine LoadByName(Ref<LevelMgr> self, std::string sceneName, LevelMgr::OnAdditiveLevelLoaded onlevelLoaded) {
    std::shared_ptr<Scenes::Pending> pending = Scenes::LoadAsync(sceneName);
    while (!pending->Done()) co_await NextFrame{};
    self->RecordLoadedLevel();
    co_await NextFrame{};
    if (onlevelLoaded) onlevelLoaded(sceneName);
}

Routine LoadByIndex(Ref<LevelMgr> self, int levelIdx, LevelMgr::OnLevelLoaded onlevelLoaded) {
    std::shared_ptr<Scenes::Pending> pending = Scenes::LoadAsync(Scenes::NameOf(levelIdx));
    while (!pending->Done()) co_await NextFrame{};
    self->RecordLoadedLevel();
    if (onlevelLoaded) onlevelLoaded(levelIdx);
}

}  // namespace

void LevelMgr::LoadLevel(std::string_view LevelName) {
    Scenes::Load(LevelName);
    RecordLoadedLevel();
}

void LevelMgr::LoadTargetLevelAsync(std::string_view sceneName, OnAdditiveLevelLoaded onlevelLoaded) {
    Routines::Start(this, LoadByName(this, std::string(sceneName), std::move(onlevelLoaded)));
}

void LevelMgr::LoadTargetLevelAsync(int levelIdx, OnLevelLoaded onlevelLoaded) {
    Routines::Start(this, LoadByIndex(this, levelIdx, std::move(onlevelLoaded)));
}

void LevelMgr::LoadTargetLevelAsync(OnLevelLoaded onlevelLoaded) {
    // Starts at 0, so the first call loads 1, the next 0. Loads by name or explicit index leave
    // this turn unchanged.
    actualLevelIdx = actualLevelIdx == 0 ? 1 : 0;
    LoadTargetLevelAsync(actualLevelIdx, std::move(onlevelLoaded));
}

void LevelMgr::RecordLoadedLevel() {
    loadedLevelName = Scene::Active().Name();
}

}  // namespace Quenvar::Music
