#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "data/server/FileChecksum.h"

namespace Quenvar::Music {

/// File-list entries are the same content when name, size and digest all agree, for sets of unchanged
/// files.
struct EqualityComparerChecksum {
    bool operator()(const FileChecksum& a, const FileChecksum& b) const {
        return a.fileName == b.fileName && a.fileSize == b.fileSize && a.md5Checksum == b.md5Checksum;
    }
    std::size_t operator()(const FileChecksum& entry) const {
        return std::hash<std::string>()(entry.md5Checksum);
    }
};

}  // namespace Quenvar::Music
