#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Writes the game's packages: a zip with no extension, holding assets under the names the game asks for.
namespace Quenvar::Content::Package {

struct Entry {
    std::string name;  ///< the asset's name inside the package, such as "7.json"
    std::string bytes;
};

/// Replaces `path` with a package of these entries. Entries that are compressed already (Ogg, PNG) are
/// stored as they are; the rest are deflated. Throws std::runtime_error when it cannot be written.
void Write(const std::filesystem::path& path, const std::vector<Entry>& entries);

}  // namespace Quenvar::Content::Package
