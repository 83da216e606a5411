/*
 * Fills a play request from its arguments and marks it for the play sub-system by passing
 * `GAMEPLAY_SYS` to the base.
 */
#include "gameplay/GamePlaySysPara.h"

#include <utility>

namespace Quenvar::Music {

// In the initialisers a shared name means the parameter, so each `std::move` empties the argument;
// read the members afterwards, not the parameters.
GamePlaySysPara::GamePlaySysPara(bool bForward, int songID, int difficultLevel, AudioClip clip,
                                 std::string videoClipPath, std::optional<Level> level, int unlockLevel,
                                 std::string vId, int albumId, GameMode gameMode, GameType gameType,
                                 bool showLoading, int duration)
    : ChangeSysPara(bForward, ESubSys::GAMEPLAY_SYS),
      songID(songID),
      difficultLevel(difficultLevel),
      gameMode(gameMode),
      gameType(gameType),
      clip(std::move(clip)),
      level(std::move(level)),
      videoClipPath(std::move(videoClipPath)),
      showLoading(showLoading),
      duration(duration),
      unlockLevel(unlockLevel),
      vId(std::move(vId)),
      albumId(albumId) {}

}  // namespace Quenvar::Music
