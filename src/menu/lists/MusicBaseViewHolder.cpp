/*
 * Keeps the row root's layout element; LibrarySongViewHolder's override calls this first.
 */
#include "menu/lists/MusicBaseViewHolder.h"

namespace Quenvar::Music {

void MusicBaseViewHolder::CollectViews() {
    rectLayout = Root().Get<LayoutElement>();
}

}  // namespace Quenvar::Music
