#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quenvar::Music {

/// Where downloaded content lives and how the built-in content is asked about, for the asset updater and
/// its checker. Each place has a fallback that the tests rely on; the game's storage paths may install
/// their own readers at start-up.
class AssetPlaces {
public:
    /// The places of this run of the game.
    static AssetPlaces& Current();

    /// The root of downloaded content. Empty means the storage folder's "HttpAssets".
    std::filesystem::path assetRoot;
    /// Where downloads are written until they are complete. Empty means the storage folder's
    /// "DownloadCache", on the same disk as the asset root so that a finished file moves in one rename.
    std::filesystem::path cacheDir;

    /// Whether the built-in content holds a file of this relative path. Unset, a regular file of that
    /// path below the content's "StreamingAssets" folder counts.
    std::function<bool(std::string_view relativePath)> builtInExists;
    /// The whole built-in file; unset, read from the same folder.
    std::function<std::optional<std::string>(std::string_view relativePath)> readBuiltIn;

    std::filesystem::path AssetRoot() const;
    std::filesystem::path CacheDir() const;
    /// False, and nothing read, for a path that would leave the built-in folder.
    bool BuiltInExists(std::string_view relativePath) const;
    std::optional<std::string> ReadBuiltIn(std::string_view relativePath) const;

    /// The address of the release description for this version of the game, from the setting
    /// ASSETS_URL: "<address>/release/android/<version>/version.json"; empty while that is not set.
    static std::string ReleaseUrl();
};

}  // namespace Quenvar::Music
