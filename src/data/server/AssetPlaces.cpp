/*
 * Answers where downloaded and built-in content lies. Folders and readers set on the shared object
 * win over the fallbacks, and they are consulted at each call, so a change takes effect with the
 * next question.
 */
#include "data/server/AssetPlaces.h"

#include <fmt/format.h>

#include "data/DataHooks.h"
#include "data/StoragePaths.h"
#include "data/server/FileLists.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"

namespace Quenvar::Music {
namespace {

std::filesystem::path BuiltInFolder() {
    return Settings::Current().AssetsDir() / "StreamingAssets";
}

}  // namespace

AssetPlaces& AssetPlaces::Current() {
    return Shared<AssetPlaces>();
}

std::filesystem::path AssetPlaces::AssetRoot() const {
    return assetRoot.empty() ? Data::StoragePaths::StorageDir() / "HttpAssets" : assetRoot;
}

std::filesystem::path AssetPlaces::CacheDir() const {
    return cacheDir.empty() ? Data::StoragePaths::StorageDir() / "DownloadCache" : cacheDir;
}

bool AssetPlaces::BuiltInExists(std::string_view relativePath) const {
    // The name is checked before an installed reader is asked, so the reader does not get a name
    // that fails the check.
    if (!FileLists::IsSafeName(relativePath)) return false;
    if (builtInExists) return builtInExists(relativePath);
    return Files::IsRegularFileInside(BuiltInFolder() / relativePath, BuiltInFolder());
}

std::optional<std::string> AssetPlaces::ReadBuiltIn(std::string_view relativePath) const {
    if (!FileLists::IsSafeName(relativePath)) return std::nullopt;
    if (readBuiltIn) return readBuiltIn(relativePath);
    // The same test as in `BuiltInExists`, so without installed readers both methods agree on
    // which files exist.
    if (!Files::IsRegularFileInside(BuiltInFolder() / relativePath, BuiltInFolder())) return std::nullopt;
    return Files::Read(BuiltInFolder() / relativePath);
}

std::string AssetPlaces::ReleaseUrl() {
    // With an `appVersion` of "1.2" the path is "release/android/1.2/version.json".
    return Settings::Current().Address(
        "ASSETS_URL", fmt::format("release/android/{}/version.json", Data::DataHooks::Current().appVersion));
}

}  // namespace Quenvar::Music
