#pragma once

#include <string_view>

#include "core/services/EffectType.h"
#include "data/tables/RewardType.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {
class GameTimeMgr;
}

/// The core's services as the reward and player dialogs use them: sounds, the music, reward effects, the
/// game clock and the device's class. Each is asked of the core when it exists and does nothing without
/// one, so a dialog also works over a bare screen, as in tests and the content checks.
namespace Quenvar::Music::DialogCore {

/// Plays an effect sound of the audio manager ("Sounds/claim", "Sounds/spin").
void PlaySound(std::string_view path);
/// Pauses or resumes the menu's music.
void PauseMusic(bool pause);
/// The full-screen effect of a collected reward; `finish` runs, while `owner` lives, once it is over (at
/// once when there is nothing to show).
void PlayRewardEffect(Data::RewardType type, Owner owner, Action finish = {});
/// Whether the effects manager can show `type`: its template is among the built-in resources.
bool CanShowEffect(EffectType type);
/// Plays an effect of the effects manager, with `effName` naming its clip.
void PlayEffect(EffectType type, std::string_view effName, Owner owner, Action finish);
/// The game's one-second clock, or null before the core has one.
GameTimeMgr* GameClock();
/// Whether the device is of the weakest memory class, which gets no extra spin of the wheel.
bool WeakMemory();
/// Whether the main menu is the screen that shows.
bool OnMainMenu();

}  // namespace Quenvar::Music::DialogCore
