#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/RewardData.h"
#include "engine/scene/Ref.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

class GamePlaySys;
class GamePlaySysUI;
class IGamePlayDisplay;

/// What the play screen shows about the song being played, from the song tables or the player's library.
struct SongFacts {
    /// The song's number in the game's analytics.
    int number = 0;
    std::string name;
    std::string album;
    std::string artist;
};

/// Calls from the play screen into parts of the game that are built elsewhere: the in-game display, the
/// hand-off to the result, the loading overlay, dialogs, effect sounds, rewards and the menu. Each may be
/// left empty, and the run then goes on without it. Whoever builds one of those parts installs its hook
/// once at start; the hooks last for one run of the engine.
struct GamePlayHooks {
    /// The hooks of this run of the engine.
    static GamePlayHooks& Current();

    /// Builds the in-game display for a run, over its own template under the interface root.
    std::function<std::unique_ptr<IGamePlayDisplay>(GamePlaySysUI& view, GameType type)> makeDisplay;
    /// Plays a short effect sound by its resource path, as "Sounds/clock".
    std::function<void(std::string_view sound)> playEffect;
    /// The run is built: hides the loading overlay (`loading`) or the plain background cover.
    std::function<void(bool loading)> hideLoading;
    /// The run has ended: records the outcome in the player's data, loads the menu scene and enters the
    /// result screen. It reads the run from the play screen.
    std::function<void(GamePlaySys& run)> showResult;
    /// A request that cannot be played: loads the menu scene and requests the menu at its current tab.
    Action backToMenu;
    /// The back key's handler, for a stop asked for outside play.
    Action backKey;
    /// Gives the player a reward, as an opened gift box does.
    std::function<void(const Data::RewardData& reward)> addPlayerReward;
    /// The song's name, album, artist and number.
    std::function<SongFacts(GameType type, int songId)> songFacts;
    /// Hides the retry dialog, if it shows.
    Action hideRetryDialog;
    /// A notice with one button, by the localisation keys of its title and text; `closed` runs as it closes.
    std::function<void(std::string_view title, std::string_view content, Action closed)> openNotice;
    /// There is no connection for a video-site song: the error notice, whose close goes back to the menu.
    Action networkError;

    /// Plays the effect sound, when there is a player for them.
    void PlayEffect(std::string_view sound) const;
};

}  // namespace Quenvar::Music
