/*
 * Hands out the one shared set of hooks and skips sounds while their hook is empty.
 */
#include "gameplay/GamePlayHooks.h"

#include "engine/Shared.h"

namespace Quenvar::Music {

GamePlayHooks& GamePlayHooks::Current() {
    return Shared<GamePlayHooks>();
}

void GamePlayHooks::PlayEffect(std::string_view sound) const {
    if (playEffect) playEffect(sound);
}

}  // namespace Quenvar::Music
