/*
 * Measures each named row template by building one row from it, and logs what it finds wrong
 * without stopping the list.
 */
#include "menu/lists/AlbumParams.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

void AlbumParams::InitIfNeeded() const {
    for (const std::string* path : {&albumItemPrefab, &albumSongPrefab}) {
        // An empty path counts as a template not set and is passed over silently.
        if (path->empty()) continue;
        if (!Templates::Exists(*path)) {
            Log::Error("the album list names the row template \"{}\", which does not exist", *path);
            continue;
        }
        // A row of no height would make the list ask for rows without end.
        auto row = Templates::Instantiate(*path);
        Vec2 size = RectTransform::Of(*row).SizeDelta();
        if (size.x <= 0 || size.y <= 0)
            Log::Error("the album list's row template \"{}\" has no size; give its root a size", *path);
        // The row was made just to be measured.
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace Quenvar::Music
