#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/Asset.h"
#include "core/services/ResourceLoader.h"
#include "data/tables/LocalDataManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Quenvar::Music {

/// The game's one way to get assets: templates, sprites, sounds and texts from the built-in resources by
/// path; assets from packages, the downloaded copy first and the built-in one second; local files; and the
/// song, cover and thumbnail loaders built on those. What it loads it keeps for the life of the program,
/// by kind and path ("prefab_", "image_", "audio_", "text_" followed by the path as given), except sounds
/// from packages, which songs are and which are read again each time.
///
/// Main thread only. Loads that take frames run as routines on the core object, so a scene load does not
/// end them; their callbacks are tied to the owner given, and are dropped unrun once it is gone.
class GameResourceMgr : public Tracked {
public:
    /// Starts a loader's routine where no scene load ends it.
    using StartRoutine = std::function<void(Routine)>;
    using OnProgress = std::function<void(float progress)>;
    template <class T>
    using OnLoaded = std::function<void(std::optional<T> asset)>;
    /// A text's name and its bytes; none when it could not be read.
    using OnTextLoaded = std::function<void(const std::string& fileName, std::optional<std::string> bytes)>;
    /// A song's audio and level text; each none when it could not be had.
    using OnSongLoaded = std::function<void(std::optional<AudioClip> clip, std::optional<TextAsset> level)>;

    /// What the loaders show the player, through parts of the game built elsewhere. Each may be left empty.
    struct Hooks {
        /// A local sound file of this extension (dot included, as written) cannot be played: the notice
        /// titled "error" with the text "audio_not_support" of the extension and an "OK" button.
        std::function<void(const std::string& extension)> audioNotSupported;
    };

    static constexpr std::string_view LoaderName = "ResourceLoader";
    /// What a video row shows until its thumbnail arrives, and when it cannot.
    static constexpr std::string_view ThumbnailPlaceholder = "Sprites/Menu/Youtube_Song";
    static constexpr std::size_t MaxThumbnails = 20;

    /// Runs its routines on the core object.
    GameResourceMgr();
    /// Runs its routines through `startRoutine`.
    explicit GameResourceMgr(StartRoutine startRoutine);
    GameResourceMgr(const GameResourceMgr&) = delete;
    ~GameResourceMgr() override;

    // ---- Caches and generic loaders ----

    /// The kind's prefix followed by the path.
    template <AssetClass T>
    std::string GetResourceKey(std::string_view resourcePath) const {
        return assetTypeToString.at(AssetTypeOf<T>()) + std::string(resourcePath);
    }
    /// What is cached under `key`, when it is a T.
    template <AssetClass T>
    std::optional<T> GetCacheResourceByKey(std::string_view key) const {
        auto found = pathToResourceMap.find(key);
        return found == pathToResourceMap.end() ? std::nullopt : AssetAs<T>(found->second);
    }

    /// The built-in resource at `resourcePath`, loaded once. A missing one is looked for again next time.
    template <AssetClass T>
    std::optional<T> GetResourceByPath(std::string_view resourcePath) {
        return AssetAs<T>(LookUp(resourcePath, AssetTypeOf<T>()));
    }

    /// An asset over later frames. A cached one comes after the fake progress (20 steps, one each 0.01 s),
    /// or at once when there is no progress callback. With `isBundle` the path names a package and the
    /// asset named by its last segment inside it; `onLoadFailed` runs when the package is in neither place
    /// or cannot be opened. Otherwise the path is a local sound file.
    template <AssetClass T>
    void GetResourceByPath(Owner owner, std::string resourcePath, OnProgress onDownloading,
                           OnLoaded<T> onLoadCompleted, Action onLoadFailed, bool isBundle) {
        LoadByPath(owner, std::move(resourcePath), AssetTypeOf<T>(), std::move(onDownloading),
                   Adapt<T>(std::move(onLoadCompleted)), std::move(onLoadFailed), isBundle);
    }
    /// The same, for the library tab's preview of a device song.
    template <AssetClass T>
    void GetResourceByPathCollection(Owner owner, std::string resourcePath, OnProgress onDownloading,
                                     OnLoaded<T> onLoadCompleted, Action onLoadFailed, bool isBundle) {
        GetResourceByPath<T>(owner, std::move(resourcePath), std::move(onDownloading),
                             std::move(onLoadCompleted), std::move(onLoadFailed), isBundle);
    }
    /// The same, for the audio of a level being made.
    template <AssetClass T>
    void GetResourceByPathCreateLevel(Owner owner, std::string resourcePath, OnProgress onDownloading,
                                      OnLoaded<T> onLoadCompleted, Action onLoadFailed, bool isBundle) {
        GetResourceByPath<T>(owner, std::move(resourcePath), std::move(onDownloading),
                             std::move(onLoadCompleted), std::move(onLoadFailed), isBundle);
    }
    /// A local sound file, any extension; none when it cannot be read or decoded.
    void GetResourceByPathYoutube(Owner owner, std::string resourcePath, OnLoaded<AudioClip> onLoadCompleted);

    /// Loads the asset named by the last segment of `resourcePath` from the package file at `fullPath`,
    /// now, and caches it unless it is a sound. `onLoadedCallback` gets none when the package lacks it.
    /// Returns false, calling nothing, when the package cannot be opened.
    template <AssetClass T>
    bool GetAsset(const std::string& fullPath, std::string_view resourcePath, OnLoaded<T> onLoadedCallback) {
        return GetAsset(fullPath, resourcePath, AssetTypeOf<T>(), Adapt<T>(std::move(onLoadedCallback)));
    }
    /// A sound from a file address ("file://" and a path, or a web address). An extension other than
    /// ".mp3" brings the notice and no callback; a file that cannot be read, fetched or decoded brings
    /// `onLoadedFaill`. With a progress callback the load shows the fake progress meanwhile. The caller
    /// starts the routine, under its own owner.
    Routine GetAssetAsync(std::string fullPath, OnLoaded<AudioClip> onLoadedCallback, Action onLoadedFaill,
                          OnProgress onLoadingCallback);
    /// A sound from a file address, any extension; none on any failure.
    Routine GetAssetAsyncClientYoutbe(std::string fullPath, OnLoaded<AudioClip> onLoadedCallback);

    /// With `bundle`, the text `fileName` of the package file at `textPath`, now; otherwise the file at
    /// `textPath`, over a frame. The callback always comes, with none for bytes that could not be read.
    void LoadText(Owner owner, std::string textPath, std::string fileName, OnTextLoaded loadedCallback,
                  bool bundle);
    Routine GetTextAssetAsync(std::string path, std::string fileName, OnTextLoaded callback);
    /// One copy of a design table by its name ("shopconfig"), from its package in "configs": whether that
    /// copy exists, and its text when the package opens and holds it.
    Data::LocalDataManager::CopyText LoadConfigText(std::string_view tableName, Data::TableCopy copy);

    // ---- Songs and pictures ----

    /// The clip and level text of the song package `dataPath` ("levels/" and the song id), a frame later.
    /// `onLoadFailed` when the package is in neither place; both none when it cannot be opened; each none
    /// when the package lacks it. `onDownloading` is not called.
    void GetGamePlayResourceAsync(Owner owner, std::string dataPath, OnProgress onDownloading,
                                  OnSongLoaded onLoadCompleted, Action onLoadFailed);
    /// A device song's audio file and level file; the callback always comes, with none for a part that
    /// could not be read.
    void GetExternalGamePlayResourceAsync(Owner owner, std::string clipPath, std::string levelPath,
                                          OnSongLoaded onLoadCompleted);
    /// A video song's audio from the audio server; none on any failure.
    void GetResourceMp3(Owner owner, std::string videoId, OnLoaded<AudioClip> onLoadCompleted);
    /// The same audio saved to `filePath`; the callback gets the path, or "" on any failure.
    void GetResourceDownloadMp3(Owner owner, std::string videoId, std::string filePath,
                                std::function<void(const std::string& filePath)> onLoadCompleted);
    /// A local level file as text; none when it cannot be read.
    void GetYoutubeGamePlayResourceAsyn(Owner owner, std::string levelPath,
                                        OnLoaded<TextAsset> onLoadCompleted);
    /// A level text from the local copy `clientUrl`, else downloaded from `serverUrl` and saved as that copy.
    /// The caller starts the routine.
    Routine LoadExternalPlayResourceYoutubeSaveFileAsync(std::string clientUrl, std::string serverUrl,
                                                         OnLoaded<TextAsset> onLoadCompleted);

    /// A video thumbnail by web address or by local path, which must be a file in the storage folder.
    /// `finish` gets the cached picture at once; otherwise the placeholder at once, then the picture (the
    /// placeholder again for a damaged one). A download that fails calls it no more. The last 20 pictures
    /// are kept.
    void GetYoutubeThumbnailsImg(Owner owner, std::string url, OnLoaded<Sprite> finish);
    /// A local picture as a sprite of 320 × 180 at 1 pixel a unit; none for a missing or damaged file.
    static std::optional<Sprite> LoadSprite(std::string_view path);
    /// A song cover (type 1 or 2) or album banner (type 3) from its package, now; cached. Nothing happens
    /// when the package is in neither place.
    void GetSongAvatarByPath(std::string_view resourcePath, int type, OnLoaded<Sprite> onLoadCompleted);

    /// The audio server's address of a video's audio; the id is escaped, as it comes from a server.
    static std::string AudioServerAddress(std::string_view videoId);

    Ref<ResourceLoader> Loader() const { return loader; }
    bool HasThumbnail(std::string_view url) const { return youtubeThumbnails.contains(url); }

    Hooks hooks;

private:
    template <AssetClass T>
    static std::function<void(const Asset&)> Adapt(OnLoaded<T> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](const Asset& asset) { callback(AssetAs<T>(asset)); };
    }

    Asset LookUp(std::string_view resourcePath, AssetType type);
    void LoadByPath(Owner owner, std::string resourcePath, AssetType type, OnProgress onDownloading,
                    std::function<void(const Asset&)> onLoadCompleted, Action onLoadFailed, bool isBundle);
    bool GetAsset(const std::string& fullPath, std::string_view resourcePath, AssetType type,
                  std::function<void(const Asset&)> onLoadedCallback);
    void CacheThumbnail(const std::string& url, const Sprite& sprite);

    static Routine LoadClip(Ref<GameResourceMgr> self, std::string fullPath, bool onlyMpeg,
                            OnLoaded<AudioClip> onLoaded, Action onFailed, OnProgress onProgress);
    static Routine LoadGamePlayResourceAsync(std::string packageFile, std::string name,
                                             OnSongLoaded callback);
    static Routine LoadExternalPlayResourceAsync(std::string clipAddress, std::string levelAddress,
                                                 OnSongLoaded callback);
    static Routine LoadYoutubeGamePlayResourceAsync(std::string levelAddress, OnLoaded<TextAsset> callback);
    static Routine DownloadMp3Server(std::string address, OnLoaded<AudioClip> callback);
    static Routine GetDownloadMp3Server(std::string address, std::string filePath,
                                        std::function<void(const std::string&)> callback);
    static Routine GetYoutubeThumbnailsImgAsync(Ref<GameResourceMgr> self, std::string url,
                                                std::optional<Sprite> placeholder, OnLoaded<Sprite> finish);

    Ref<ResourceLoader> loader;
    std::map<AssetType, std::string> assetTypeToString;
    std::map<std::string, Asset, std::less<>> pathToResourceMap;
    std::map<std::string, Sprite, std::less<>> youtubeThumbnails;
    /// The thumbnails' addresses, earliest added first.
    std::deque<std::string> thumbnailOrder;
    StartRoutine startRoutine;
};

}  // namespace Quenvar::Music
