#pragma once

#include <string>

namespace Quenvar::Music {

/// The row templates of a song list, one per kind of row, as the list's template names them. A list
/// leaves empty the kinds it never shows.
struct MusicParams {
    std::string levelLabelPrefab;
    std::string levelMusicPrefab;
    std::string librarySongPrefab;
    std::string uploadSongPrefab;
    std::string youtubeVideoPrefab;
    /// The Video tab's grid cell; the list itself does not use it.
    std::string gridYoutubePrefab;

    /// Logs every template named here that does not exist, so a misspelt path shows before a row needs it.
    void InitIfNeeded() const;
};

}  // namespace Quenvar::Music
