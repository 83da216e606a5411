#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/level/Level.h"

/// The level text: one JSON object whose members follow the fields of `Level` in declaration order.
namespace Quenvar::Music::LevelFile {

/// Why `level` cannot be played, or nothing when it can: it needs a note, a size scale above 0, and its
/// notes in playing order (ascending position, none before 0) with no negative length.
std::optional<std::string> Unplayable(const Level& level);

/// The level in `text`, or nothing when it is not a level that can be played: text that is not JSON,
/// members of the wrong kind, a note kind other than 0 or 1, or a level that `Unplayable` refuses. `why`,
/// when given, receives the reason. Members that are missing take the model's defaults.
std::optional<Level> Parse(std::string_view text, std::string* why = nullptr);

/// The level as one line of JSON, without a line end. Each float is written in the fewest digits that
/// read back to the same value.
std::string Write(const Level& level);

/// Replaces the file at `path` with the level text and a line feed, making its folder when needed. A
/// level with no notes writes nothing, so an earlier file stays. Returns whether the file now holds it.
bool WriteFile(const std::filesystem::path& path, const Level& level);

}  // namespace Quenvar::Music::LevelFile
