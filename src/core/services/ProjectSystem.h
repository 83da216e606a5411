#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the game's files live: the writable storage folder, the downloaded content under it, and the
/// built-in content that comes with the game. A package is taken from the downloaded content when it is
/// there, else from the built-in content.
namespace Quenvar::Music::ProjectSystem {

inline constexpr std::string_view configsPrefix = "configs";
inline constexpr std::string_view youtubesPrefix = "youtubes";
/// A song package is this followed by the song id.
inline constexpr std::string_view levelsPrefix = "levels/";
inline constexpr std::string_view imagesSongPrefix = "images/songs/";
inline constexpr std::string_view imagesAlbumPrefix = "images/albums/";

/// The storage folder, without a trailing separator: save files, generated levels and downloads.
std::string StorageDir();
/// The downloaded content: "HttpAssets" in the storage folder. Not made here.
std::string AssetRoot();
/// The built-in content folder, "StreamingAssets" in the game's assets.
std::string StreamingAssetsDir();
/// The address of the release description that the asset updater reads; empty when the release host is
/// not set, so the check fails at once.
std::string RemoteUrl();

/// The downloaded copy's path (whether or not it exists) or, with `isStreamingAsset`, the built-in copy's
/// path when the game has one. Paths that would leave their folder give none.
std::optional<std::string> GetAssetBundlePath(std::string_view filePath, bool isStreamingAsset);
/// Whether the built-in content holds `filePath`.
bool IsStreamingAssetExistFile(std::string_view filePath);
/// The downloaded copy's path when the asset root holds it as a file; none otherwise.
std::optional<std::string> FindDownloadedAssetPath(std::string_view filePath);
/// The package's path by the place rule: the downloaded copy when there is one, else the built-in copy,
/// else none.
std::optional<std::string> FindAssetBundlePath(std::string_view filePath);

/// The text of "config_android.json" in the working folder, else of "config_default.json"; empty when
/// neither can be read.
std::string LoadConfig();

}  // namespace Quenvar::Music::ProjectSystem
