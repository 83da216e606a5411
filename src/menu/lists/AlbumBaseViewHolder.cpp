/*
 * Hands a row's root object to the layout system by marking it dirty.
 */
#include "menu/lists/AlbumBaseViewHolder.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

void AlbumBaseViewHolder::MarkForRebuild() {
    Layout::MarkDirty(Root());
}

}  // namespace Quenvar::Music
