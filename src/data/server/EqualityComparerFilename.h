#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "data/server/FileChecksum.h"

namespace Quenvar::Music {

/// File-list entries are the same file when their names are equal, for sets keyed by name.
struct EqualityComparerFilename {
    bool operator()(const FileChecksum& a, const FileChecksum& b) const { return a.fileName == b.fileName; }
    std::size_t operator()(const FileChecksum& entry) const {
        return std::hash<std::string>()(entry.fileName);
    }
};

}  // namespace Quenvar::Music
