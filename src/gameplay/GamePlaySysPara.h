#pragma once

#include <optional>
#include <string>

#include "core/app/ChangeSysPara.h"
#include "data/level/Level.h"
#include "engine/audio/AudioClip.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

/// A request to play one song: what the play screen needs to build the run, and what the result screen
/// later needs to offer it again.
class GamePlaySysPara : public ChangeSysPara {
public:
    GamePlaySysPara(bool bForward, int songID, int difficultLevel, AudioClip clip, std::string videoClipPath,
                    std::optional<Level> level, int unlockLevel, std::string vId, int albumId,
                    GameMode gameMode, GameType gameType, bool showLoading, int duration);

    /// The song table's row id for a built-in song, the library record's id for a device song.
    int songID = 0;
    /// Handed on to the scene and the result; nothing in play depends on it.
    int difficultLevel = 0;
    GameMode gameMode = GameMode::Original;
    GameType gameType = GameType::Official;
    /// The decoded song; released when the player leaves by the back key.
    AudioClip clip;
    std::optional<Level> level;
    /// The video address of a video-site song.
    std::string videoClipPath;
    /// At the end of the build: hides the loading overlay (true) or the plain cover (false).
    bool showLoading = true;
    /// The song's length in milliseconds, for a video-site song; 0 otherwise.
    int duration = 0;
    /// The player level at which a built-in song unlocks; 0 for device songs.
    int unlockLevel = 0;
    std::string vId;
    /// The album played, or 0 when played from a level list.
    int albumId = 0;
};

}  // namespace Quenvar::Music
