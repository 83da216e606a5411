/*
 * Logs row template paths that name no template, skipping empty ones; nothing is stopped or
 * changed.
 */
#include "menu/lists/MusicParams.h"

#include "engine/Log.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {

void MusicParams::InitIfNeeded() const {
    // gridYoutubePrefab is left out, as the list makes no row from it.
    for (const std::string* path :
         {&levelLabelPrefab, &levelMusicPrefab, &librarySongPrefab, &uploadSongPrefab, &youtubeVideoPrefab})
        if (!path->empty() && !Templates::Exists(*path))
            Log::Error("a song list names the row template \"{}\", which does not exist", *path);
}

}  // namespace Quenvar::Music
