#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace Quenvar::Content::Levels {
namespace {

/// A moment of the melody: one note, or several struck together.
struct Moment {
    double time = 0;    ///< heard, in seconds of the final audio
    double length = 0;  ///< the longest of its notes
    int voices = 1;
    int strength = 0;  ///< 2 on a beat, 1 on a half beat, 0 elsewhere
};

constexpr double kSlack = 0.001;    // rounding of note times to milliseconds
constexpr double kLongest = 0.6;    // a note held at least this long, and
constexpr double kLongGaps = 2.0;   // for at least this many shortest gaps, becomes a long tile
constexpr int kRowsPerTwoTile = 8;  // at most one two-tile row in this many rows
constexpr double kTwoTileRoom =
    2.0;  // shortest gaps of room around a two-tile row, to tap both with one finger

float Milliseconds(double seconds) {
    return static_cast<float>(std::round(seconds * 1000.0) / 1000.0);
}

std::vector<Moment> Melody(const Midi::Song& song, const Options& options) {
    std::vector<Moment> moments;
    long lastTick = -1;
    for (const auto& note : song.notes) {
        if (note.channel != options.melodyChannel) continue;
        double heard = note.start + OnsetDelay(note.program) + options.leadIn;
        // Writers start notes a tick or two late after a rest, so ticks are compared with some give.
        const long give = std::max(1, song.ticksPerBeat / 48);
        if (lastTick >= 0 && note.tick - lastTick <= give) {
            auto& moment = moments.back();
            moment.voices += 1;
            moment.length = std::max(moment.length, note.length);
            continue;
        }
        lastTick = note.tick;
        auto near = [&](long unit) {
            long offset = note.tick % unit;
            return std::min(offset, unit - offset) <= give;
        };
        int strength = near(song.ticksPerBeat) ? 2 : near(song.ticksPerBeat / 2) ? 1 : 0;
        moments.push_back({heard, note.length, 1, strength});
    }
    return moments;
}

/// Keeps the notes that a player can tap: each at least `gap` after the one kept before it. Where two
/// notes compete for the same slot, the one on the stronger beat is kept.
std::vector<Moment> Thin(const std::vector<Moment>& melody, double gap) {
    std::vector<Moment> kept;
    for (size_t i = 0; i < melody.size(); ++i) {
        const Moment& here = melody[i];
        auto roomAfter = [&](const Moment& m) {
            return kept.empty() || m.time - kept.back().time >= gap - kSlack;
        };
        if (!roomAfter(here)) continue;
        if (i + 1 < melody.size()) {
            const Moment& next = melody[i + 1];
            if (next.time - here.time < gap - kSlack && next.strength > here.strength && roomAfter(next))
                continue;
        }
        kept.push_back(here);
    }
    return kept;
}

}  // namespace

double ShortestGap(int difficulty) {
    static constexpr double gaps[] = {0.40, 0.30, 0.25, 0.20};
    return gaps[std::clamp(difficulty, 1, 4) - 1];
}

std::pair<double, double> TapRate(int difficulty) {
    static constexpr std::pair<double, double> rates[] = {{1.0, 2.1}, {1.6, 2.8}, {2.2, 3.5}, {2.9, 4.5}};
    return rates[std::clamp(difficulty, 1, 4) - 1];
}

double OnsetDelay(int program) {
    // Measured on the soundfont that renders our songs: the time from note-on until the note is heard.
    if (program <= 7 || program == 11 || program == 13) return 0.005;  // pianos, vibraphone, xylophone
    if (program <= 15) return 0.007;                                   // other tuned percussion
    if (program >= 24 && program <= 31) return 0.012;                  // guitars
    if (program >= 32 && program <= 39) return 0.007;                  // basses
    if (program >= 40 && program <= 45) return 0.025;                  // bowed strings
    if (program == 46 || program == 47) return 0.009;                  // harp, timpani
    if (program >= 48 && program <= 55) return 0.025;                  // string and choir ensembles
    if (program >= 56 && program <= 63) return 0.018;                  // brass
    if (program >= 64 && program <= 72) return 0.025;                  // reeds
    if (program >= 73 && program <= 79) return program == 73 ? 0.025 : 0.017;  // flute, other pipes
    if (program >= 80 && program <= 87) return 0.006;                          // synth leads
    return 0.010;
}

Level Make(const Midi::Song& song, const Options& options) {
    const double gap = ShortestGap(options.difficulty);
    auto rows = Thin(Melody(song, options), gap);
    if (rows.size() < 3) throw std::runtime_error("the melody channel holds fewer than three notes");

    std::vector<float> times;
    for (const auto& row : rows) times.push_back(Milliseconds(row.time));
    float shortest = times[1] - times[0];
    for (size_t i = 2; i < times.size(); ++i) shortest = std::min(shortest, times[i] - times[i - 1]);

    Level level;
    level.id = options.id;
    // As in generated levels: a short tile is one shortest gap long and the scale is twenty of them, so
    // every tile has the same height on screen and none reaches the next.
    level.defaultSize = shortest * 20.0f;
    int twoTiles = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        double room = i + 1 < rows.size() ? times[i + 1] - times[i] : rows[i].length;
        float held = Milliseconds(std::min(rows[i].length, room));
        Tile tile{Kind::Short, times[i], shortest, 1};
        if (held >= kLongest && held >= kLongGaps * shortest) {
            tile.kind = Kind::Long;
            tile.size = held;
            tile.score = std::max(1, static_cast<int>(held / shortest));
        }
        level.tiles.push_back(tile);

        bool chord = rows[i].voices > 1 && tile.kind == Kind::Short && options.difficulty >= 3;
        bool roomBefore = i > 0 && times[i] - times[i - 1] >= kTwoTileRoom * gap - kSlack;
        bool roomAfter = i + 1 < rows.size() && room >= kTwoTileRoom * gap - kSlack;
        bool rare = (twoTiles + 1) * kRowsPerTwoTile <= static_cast<int>(i + 1);
        if (chord && roomBefore && roomAfter && rare) {
            level.tiles.push_back(tile);
            ++twoTiles;
        }
    }
    return level;
}

double TapsPerSecond(const Level& level) {
    if (level.tiles.size() < 2) return 0;
    int rows = 1;
    for (size_t i = 1; i < level.tiles.size(); ++i)
        if (level.tiles[i].posY != level.tiles[i - 1].posY) ++rows;
    double span = level.tiles.back().posY - level.tiles.front().posY;
    return span > 0 ? (rows - 1) / span : 0;
}

std::vector<std::string> Problems(const Level& level, double audioLength) {
    std::vector<std::string> problems;
    const auto& tiles = level.tiles;
    if (tiles.empty()) return {"the level has no notes"};
    if (!(level.defaultSize > 0)) problems.push_back("defaultSize is not above 0");
    if (tiles.front().posY < EarliestFirstNote)
        problems.push_back(
            fmt::format("the first note comes at {} s, before {} s", tiles.front().posY, EarliestFirstNote));
    if (tiles.front().posY > LatestFirstNote)
        problems.push_back(fmt::format("the first note comes at {} s, after {} s: the lanes stand empty",
                                       tiles.front().posY, LatestFirstNote));
    std::optional<float> shortest;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        if (!(tile.size > 0)) problems.push_back(fmt::format("note {} has no length", i));
        if (tile.score < 1) problems.push_back(fmt::format("note {} is worth nothing", i));
        if (tile.posY + tile.size > audioLength + 1e-3)
            problems.push_back(fmt::format("note {} ends at {} s, after the audio ({} s)", i,
                                           tile.posY + tile.size, audioLength));
        if (i == 0) continue;
        const Tile& before = tiles[i - 1];
        if (tile.posY == before.posY) {
            if (tile.kind != before.kind || tile.size != before.size)
                problems.push_back(fmt::format("notes {} and {} share a row but differ", i - 1, i));
            continue;
        }
        if (tile.posY < before.posY)
            problems.push_back(fmt::format("note {} comes before note {}", i, i - 1));
        else if (before.posY + before.size > tile.posY + 1e-4f)
            problems.push_back(fmt::format("note {} runs into note {}", i - 1, i));
        float gap = tile.posY - before.posY;
        shortest = shortest ? std::min(*shortest, gap) : gap;
    }
    if (shortest && std::abs(level.defaultSize - 20.0f * *shortest) > 1e-3f)
        problems.push_back(
            fmt::format("defaultSize {} is not 20 times the shortest gap {}", level.defaultSize, *shortest));
    return problems;
}

std::string ToJson(const Level& level) {
    std::string text = fmt::format(
        R"({{"songData":{{"ID":{},"tickPerTile":{},"speedCrown":0.1,"tolerance":0.125}},"noteData":[)",
        level.id, level.tiles.size());
    for (size_t i = 0; i < level.tiles.size(); ++i) {
        const Tile& tile = level.tiles[i];
        if (i > 0) text += ',';
        text += fmt::format(R"({{"type":{},"startTime":{},"posY":{},"size":{},"score":{}}})",
                            static_cast<int>(tile.kind), tile.posY, tile.posY, tile.size, tile.score);
    }
    text += fmt::format(R"(],"defaultSize":{}}})", level.defaultSize);
    text += '\n';
    return text;
}

}  // namespace Quenvar::Content::Levels
