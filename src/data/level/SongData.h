#pragma once

#include <cstdint>

namespace Quenvar::Music {

/// The header of a level.
struct SongData {
    /// The song table row's id for a built-in song, the library record's id for a device song.
    std::int32_t ID = 0;
    /// Carried only; level generation stores the note count in it.
    std::int32_t tickPerTile = 0;
    /// Added to the play speed at each endless pass.
    float speedCrown = 0;
    /// Carried only.
    float tolerance = 0;

    bool operator==(const SongData&) const = default;
};

}  // namespace Quenvar::Music
