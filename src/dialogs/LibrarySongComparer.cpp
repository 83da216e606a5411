/*
 * Orders songs that can be uploaded before the rest, then by descending `du`; equal on both
 * compares as 0.
 */
#include "dialogs/LibrarySongComparer.h"

namespace Quenvar::Music {

int LibrarySongComparer::Compare(const Data::LibrarySongData& x, const Data::LibrarySongData& y) const {
    bool xCan = x.CanUpLoad(), yCan = y.CanUpLoad();
    if (xCan != yCan) return xCan ? -1 : 1;
    if (x.du != y.du) return x.du > y.du ? -1 : 1;
    return 0;
}

}  // namespace Quenvar::Music
