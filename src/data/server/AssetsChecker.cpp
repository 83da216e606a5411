/*
 * Reads one file list and looks up its mandatory files in the built-in content, without changing
 * anything.
 */
#include "data/server/AssetsChecker.h"

#include <system_error>

#include "data/server/AssetPlaces.h"
#include "data/server/AssetsUpdater.h"
#include "data/server/FileLists.h"
#include "engine/io/Files.h"

namespace Quenvar::Music {

bool AssetsChecker::CheckNeedDownload() {
    const AssetPlaces& places = AssetPlaces::Current();
    std::filesystem::path downloaded = places.AssetRoot() / AssetsUpdater::FILELIST_FILENAME;
    // With the error code a failed query does not throw but counts as no downloaded list. The
    // choice is made by existence: a downloaded list that is there but cannot be read is not
    // replaced by the built-in one.
    std::error_code error;
    auto text = std::filesystem::is_regular_file(downloaded, error)
                    ? Files::Read(downloaded)
                    : places.ReadBuiltIn(AssetsUpdater::FILELIST_FILENAME);
    if (!text || text->empty()) return false;
    auto entries = FileLists::ParseFileList(*text);
    if (!entries) return false;
    bool needed = false;
    for (const FileChecksum& entry : *entries) {
        if (entry.isManadatory && !entry.fileName.ends_with('/') && !entry.fileName.starts_with('.') &&
            !places.BuiltInExists(entry.fileName))
            needed = true;
    }
    return needed;
}

}  // namespace Quenvar::Music
