#pragma once

#include <cstdint>
#include <string_view>

namespace Quenvar::Music {

/// Where a run stands. Tiles, gift boxes and the back key read it to know whether a touch counts.
enum class GamePlayState : std::uint8_t {
    Init = 0,
    Prepare = 1,
    Play = 2,
    WaitForNextTurn = 3,
    Pause_Interrupt = 4,
    Pause_Wrong = 5,
    GameOver = 6,
};

/// The member's name, as in "Pause_Wrong".
std::string_view ToString(GamePlayState state);

/// Whether a video-site song's resources are still in use.
enum class GameYoutube : std::uint8_t { Init = 0, GameOver = 1 };

enum class GameMode : std::uint8_t { Original = 1, Challege = 2 };

/// Where the song comes from.
enum class GameType : std::uint8_t {
    /// A built-in song: a package of the song table.
    Official = 0,
    /// A song of the device that became a level.
    Local = 1,
    /// A song of the video site.
    Youtube = 2,
};

/// The two zones under the play camera.
enum class TriggerType : std::uint8_t {
    /// The lower edge of the view: an untapped true tile that reaches it ends the run.
    BottomCheck = 0,
    /// The judging line: a tile inside it is Perfect, one that has left it Great.
    ComboCheck = 1,
};

/// How a tile stands against the judging line, which decides what a tap on it is worth.
enum class TileTriggerState : std::uint8_t {
    /// Not yet at the line.
    None = 0,
    Perfect = 1,
    /// Past the line.
    Greate = 2,
    Cool = 3,
    /// Blinking for a revival.
    Continue = 4,
    /// Blinking after an interruption: tapping it resumes the run.
    Pause = 5,
};

}  // namespace Quenvar::Music
