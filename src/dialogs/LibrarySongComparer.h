#pragma once

#include "data/records/LibrarySongData.h"

namespace Quenvar::Music {

/// The order of the upload list: songs that can become levels first, and the longer first among alike.
class LibrarySongComparer {
public:
    /// Negative when `x` comes first, positive when `y` does, 0 when neither.
    int Compare(const Data::LibrarySongData& x, const Data::LibrarySongData& y) const;
    /// Whether `x` comes strictly first, for the standard sorts.
    bool operator()(const Data::LibrarySongData& x, const Data::LibrarySongData& y) const {
        return Compare(x, y) < 0;
    }
};

}  // namespace Quenvar::Music
