#pragma once

namespace Quenvar::Music {

/// The kinds of row of the menu's song lists, one per model class; rows are reused within a kind only.
enum class MusicRowKind : int {
    LevelLabel = 0,
    LevelMusic = 1,
    LibrarySong = 2,
    UploadSong = 3,
    YoutubeVideo = 4,
    /// A model of a class that no list shows.
    None = -1,
};

}  // namespace Quenvar::Music
