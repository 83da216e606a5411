#include "core/services/ProjectSystem.h"

#include <filesystem>

#include "core/services/PubMethodFiles.h"
#include "data/StoragePaths.h"
#include "data/server/AssetPlaces.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::ProjectSystem {
namespace {

namespace fs = std::filesystem;

/// Whether `relative` stays inside `folder` once joined to it: paths come from file lists and servers.
bool StaysInside(const fs::path& folder, std::string_view relative) {
    fs::path path(relative);
    if (path.empty() || path.is_absolute()) return false;
    for (const fs::path& part : path.lexically_normal())
        if (part == "..") return false;
    return !folder.empty();
}

}  // namespace

std::string StorageDir() {
    // One rule for the whole game: the save records find their folder the same way.
    return Data::StoragePaths::StorageDir().string();
}

std::string AssetRoot() {
    return StorageDir() + "/HttpAssets";
}

std::string StreamingAssetsDir() {
    return (Settings::Current().AssetsDir() / "StreamingAssets").string();
}

std::string RemoteUrl() {
    // One setting names the release host for the whole game; the updater reads it the same way.
    return AssetPlaces::ReleaseUrl();
}

std::optional<std::string> GetAssetBundlePath(std::string_view filePath, bool isStreamingAsset) {
    if (!isStreamingAsset) {
        if (!StaysInside(AssetRoot(), filePath)) return std::nullopt;
        return (fs::path(AssetRoot()) / filePath).string();
    }
    if (!IsStreamingAssetExistFile(filePath)) return std::nullopt;
    return PubMethod::PathCombine(StreamingAssetsDir(), {filePath});
}

bool IsStreamingAssetExistFile(std::string_view filePath) {
    std::string folder = StreamingAssetsDir();
    return StaysInside(folder, filePath) && Files::IsRegularFileInside(fs::path(folder) / filePath, folder);
}

std::optional<std::string> FindDownloadedAssetPath(std::string_view filePath) {
    std::string root = AssetRoot();
    if (StaysInside(root, filePath) && Files::IsRegularFileInside(fs::path(root) / filePath, root))
        return GetAssetBundlePath(filePath, false);
    return std::nullopt;
}

std::optional<std::string> FindAssetBundlePath(std::string_view filePath) {
    if (std::optional<std::string> downloaded = FindDownloadedAssetPath(filePath)) return downloaded;
    return GetAssetBundlePath(filePath, true);
}

std::string LoadConfig() {
    if (auto text = Files::Read("./config_android.json")) return *text;
    return Files::Read("./config_default.json").value_or("");
}

}  // namespace Quenvar::Music::ProjectSystem
