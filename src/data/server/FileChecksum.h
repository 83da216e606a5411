#pragma once

#include <cstdint>
#include <string>

namespace Quenvar::Music {

/// One entry of a file list: a downloaded file, or a folder, of the asset root.
struct FileChecksum {
    /// The path relative to the listed folder, '/'-separated; a folder's ends with "/".
    std::string fileName;
    /// 32 lower-case hexadecimal digits of the file's MD5 digest; empty for a folder.
    std::string md5Checksum;
    /// Bytes; 0 for a folder.
    std::int64_t fileSize = 0;
    /// The game cannot start without it.
    bool isManadatory = false;

    const std::string& DownloadName() const { return fileName; }
    std::int64_t DownloadSize() const { return fileSize; }

    bool operator==(const FileChecksum&) const = default;
};

}  // namespace Quenvar::Music
