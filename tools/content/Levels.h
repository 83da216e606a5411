#pragma once

#include <string>
#include <vector>

#include "Midi.h"

/// Turns the melody of a rendered score into a level: every tile is a melody note that the player hears.
namespace Quenvar::Content::Levels {

enum class Kind { Short = 0, Long = 1 };

struct Tile {
    Kind kind = Kind::Short;
    float posY = 0;  ///< when the note is heard, in seconds of the song's audio
    float size = 0;  ///< how long the tile is held, same unit
    int score = 1;
};

struct Level {
    int id = 0;
    std::vector<Tile> tiles;  ///< in playing order; a two-tile row is two equal tiles in a row
    float defaultSize = 0;
};

struct Options {
    int id = 0;
    int difficulty = 1;  ///< 1 to 4: sets how close together two tiles may come
    double leadIn = 0;   ///< seconds of silence put before the rendered score
    int melodyChannel = 0;
};

/// The window in which a song's first tile meets the line, in seconds from the start of its audio: late
/// enough that nobody has to tap the moment the song starts, soon enough that the lanes do not stand empty.
constexpr float EarliestFirstNote = 1.0f;
constexpr float LatestFirstNote = 2.5f;

/// The shortest gap between two rows at a difficulty: closer notes are thinned out.
double ShortestGap(int difficulty);

/// Taps a second that a song of this difficulty should ask for, as [low, high].
std::pair<double, double> TapRate(int difficulty);

/// How long after its note-on an instrument of this program becomes audible.
double OnsetDelay(int program);

/// Builds the level. Throws std::runtime_error when the melody channel holds too little to play.
Level Make(const Midi::Song& song, const Options& options);

/// Taps a second over the level, counting a two-tile row once.
double TapsPerSecond(const Level& level);

/// What is wrong with a level that the game relies on; empty when it is sound.
std::vector<std::string> Problems(const Level& level, double audioLength);

/// The level file text: one line of JSON, members in the order that the game's reader expects.
std::string ToJson(const Level& level);

}  // namespace Quenvar::Content::Levels
