#pragma once

#include <cstddef>
#include <functional>

#include "data/records/LibrarySongData.h"

namespace Quenvar::Music::Data {

/// Device songs are the same song when their ids are equal, for sets and maps keyed by song.
struct EqualityComparerLibrarySong {
    bool operator()(const LibrarySongData& a, const LibrarySongData& b) const { return a.ID == b.ID; }
    std::size_t operator()(const LibrarySongData& song) const { return std::hash<std::int32_t>()(song.ID); }
};

}  // namespace Quenvar::Music::Data
