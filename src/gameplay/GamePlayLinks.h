#pragma once

#include "gameplay/GamePlayHooks.h"
#include "gameplay/GamePlayTypes.h"

/// How the play screen meets the parts around it that it does not name: its display, the hand-off to the
/// result screen, the effect sounds, the rewards of gift boxes, the song's facts and the notices.
namespace Quenvar::Music::GamePlayLinks {

/// Installs those of `GamePlayHooks` once at start; the loading overlay, the way back and the back key
/// are the menu's to install.
void InstallPlayHooks();

/// The song's analytics number, name, album and artist: a built-in song with an album is 200000 plus its
/// place among the album's songs plus 100 for each album before its own; one without, 100000 plus its
/// place among its level's songs plus 100 for each level; a device song 300000 plus its place in the
/// library; a video song 400000 plus its place in the video list, or 500000 plus its place in the
/// player's own list. A song that is nowhere to be found is -1 past its kind's base.
SongFacts GetAnalyticInfo(GameType type, int songId);

/// The error notice for what needs the network, whose close takes the player back to the menu's Video
/// tab.
void NetworkErrorToMenu();

}  // namespace Quenvar::Music::GamePlayLinks
