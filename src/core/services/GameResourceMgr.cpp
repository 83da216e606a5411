/*
 * Loads assets from the built-in resources, from package files and from loose files or addresses,
 * and hands them to the caller. Built-in and package assets share `pathToResourceMap`, where an
 * empty entry counts as a miss. `LoadByPath` ties the callbacks to their owner, tries that map,
 * then turns to a package or to `LoadClip`. Built-in lookups and direct package reads finish
 * inside the call; the coroutines are run by `startRoutine` or by whoever asked for them.
 */
#include "core/services/GameResourceMgr.h"

#include "core/app/QGameCore.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodFiles.h"
#include "core/services/PubMethodUtil.h"
#include "core/services/ResourceFetch.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Package.h"

namespace Quenvar::Music {
namespace {

constexpr std::string_view EmptyPathMessage = "Debug  :string.IsNullOrEmpty(resourceName)";

// For "levels/17" the slash is at 6 and the result is "17". A path without a slash comes back
// whole, and one that ends in a slash gives an empty name. The result is a view into the text of
// `path` and must not outlive it.
std::string_view LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

/// The asset of kind `type` that the package means by `name`; empty when it has none that reads.
Asset FromPackage(const Package& package, std::string_view name, AssetType type,
                  std::string_view packageFile) {
    std::string label = fmt::format("{} ({})", name, packageFile);
    switch (type) {
        case AssetType::Audio:
            if (auto bytes = package.Load(name, AssetKind::Audio))
                if (auto clip = AudioClip::FromBytes(std::move(*bytes), label)) return *clip;
            return {};
        case AssetType::Text:
            if (auto bytes = package.Load(name, AssetKind::Text)) return TextAsset{std::string(name), *bytes};
            return {};
        case AssetType::Image:
            if (auto bytes = package.Load(name, AssetKind::Image)) {
                Texture texture = Texture::Decode(std::as_bytes(std::span(*bytes)), label);
                if (!texture) return {};
                Sprite sprite = Sprite::Whole(texture);
                sprite.name = name;
                return sprite;
            }
            return {};
        case AssetType::Prefab:
            // Templates live in the built-in resources only.
            return {};
    }
    return {};
}

}  // namespace

GameResourceMgr::GameResourceMgr()
    : GameResourceMgr([](Routine routine) { QGameCore::GetInstance().StartCoroutine(routine); }) {}

GameResourceMgr::GameResourceMgr(StartRoutine startRoutine) : startRoutine(std::move(startRoutine)) {
    // Each kind that is looked up needs a prefix here, because `at` throws for a missing one. The
    // prefix keeps assets of one path apart: "a/b" gives "image_a/b" and "text_a/b".
    assetTypeToString = {{AssetType::Prefab, "prefab_"},
                         {AssetType::Image, "image_"},
                         {AssetType::Audio, "audio_"},
                         {AssetType::Text, "text_"}};
    Ref<SceneObject> holder = SceneObject::Create(std::string(LoaderName));
    holder->KeepAcrossLoads();
    loader = holder->Add<ResourceLoader>();
}

GameResourceMgr::~GameResourceMgr() = default;

Asset GameResourceMgr::LookUp(std::string_view resourcePath, AssetType type) {
    if (resourcePath.empty()) {
        QGameCore::LogError(EmptyPathMessage);
        return {};
    }
    std::string key = assetTypeToString.at(type) + std::string(resourcePath);
    if (auto found = pathToResourceMap.find(key);
        found != pathToResourceMap.end() && !std::holds_alternative<std::monostate>(found->second))
        return found->second;
    Asset loaded = loader ? loader->Load(resourcePath, type) : Asset();
    // Kept even when missing, and replaced by the next look, which tries again.
    pathToResourceMap.insert_or_assign(key, loaded);
    if (std::holds_alternative<std::monostate>(loaded)) QGameCore::LogWarning(resourcePath, " not founded");
    return loaded;
}

void GameResourceMgr::LoadByPath(Owner owner, std::string resourcePath, AssetType type,
                                 OnProgress onDownloading, std::function<void(const Asset&)> onLoadCompleted,
                                 Action onLoadFailed, bool isBundle) {
    // An empty path ends here with a logged error; neither `onLoadCompleted` nor `onLoadFailed`
    // runs.
    if (resourcePath.empty()) {
        QGameCore::LogError(EmptyPathMessage);
        return;
    }
    onDownloading = ResourceFetch::Tie(owner, std::move(onDownloading));
    onLoadCompleted = ResourceFetch::Tie(owner, std::move(onLoadCompleted));
    onLoadFailed = ResourceFetch::Tie(owner, std::move(onLoadFailed));

    std::string key = assetTypeToString.at(type) + resourcePath;
    if (auto found = pathToResourceMap.find(key);
        found != pathToResourceMap.end() && !std::holds_alternative<std::monostate>(found->second)) {
        // The asset is copied into the callback, so the caller gets what was cached at the time of
        // the call, whatever happens to the map before the progress ends.
        startRoutine(
            PubMethod::FakeDownloadingCallback(onDownloading, [asset = found->second, onLoadCompleted] {
                if (onLoadCompleted) onLoadCompleted(asset);
            }));
        return;
    }

    if (isBundle) {
        // A package in neither place fails inside this call, before any routine starts, so the
        // caller must be ready for `onLoadFailed` before the load call returns.
        std::optional<std::string> place = ProjectSystem::FindAssetBundlePath(resourcePath);
        if (!place) {
            if (onLoadFailed) onLoadFailed();
            return;
        }
        // The package is opened only after the progress has run. The manager is tested again then,
        // and if it is gone neither callback runs. A package that opens but lacks the asset is not
        // a failure: `onLoadCompleted` gets an empty asset.
        startRoutine(PubMethod::FakeDownloadingCallback(
            onDownloading, [self = Ref<GameResourceMgr>(this), file = *place, resourcePath, type,
                            onLoadCompleted, onLoadFailed] {
                // A damaged package fails the load, rather than leaving its caller waiting for ever.
                if (self && !self->GetAsset(file, resourcePath, type, onLoadCompleted) && onLoadFailed)
                    onLoadFailed();
            }));
        return;
    }

    if (type != AssetType::Audio) {
        // Only sounds are read from loose local files.
        if (onLoadFailed) onLoadFailed();
        return;
    }
    OnLoaded<AudioClip> onClip;
    if (onLoadCompleted)
        onClip = [onLoadCompleted](std::optional<AudioClip> clip) {
            onLoadCompleted(clip ? Asset(*clip) : Asset());
        };
    // Nothing on this way stores the clip in `pathToResourceMap`, so the next request for the same
    // file reads it again.
    startRoutine(LoadClip(this, ResourceFetch::FileAddress(resourcePath), true, std::move(onClip),
                          std::move(onLoadFailed), std::move(onDownloading)));
}

void GameResourceMgr::GetResourceByPathYoutube(Owner owner, std::string resourcePath,
                                               OnLoaded<AudioClip> onLoadCompleted) {
    if (resourcePath.empty()) {
        QGameCore::LogError(EmptyPathMessage);
        return;
    }
    startRoutine(GetAssetAsyncClientYoutbe(ResourceFetch::FileAddress(resourcePath),
                                           ResourceFetch::Tie(owner, std::move(onLoadCompleted))));
}

bool GameResourceMgr::GetAsset(const std::string& fullPath, std::string_view resourcePath, AssetType type,
                               std::function<void(const Asset&)> onLoadedCallback) {
    std::optional<Package> package = Package::Open(fullPath);
    if (!package) return false;
    Asset asset = FromPackage(*package, LastSegment(resourcePath), type, fullPath);
    // Sounds from packages are songs: kept by whoever plays them, not here.
    if (type != AssetType::Audio && !std::holds_alternative<std::monostate>(asset)) {
        // The key keeps the whole path although the package was asked for the last segment alone:
        // an image at "x/7" is read as "7" and stored as "image_x/7". An entry that already holds
        // an asset stays, and only an empty one is filled; the callback gets the asset just read
        // either way.
        std::string key = assetTypeToString.at(type) + std::string(resourcePath);
        auto found = pathToResourceMap.find(key);
        if (found == pathToResourceMap.end())
            pathToResourceMap.emplace(key, asset);
        else if (std::holds_alternative<std::monostate>(found->second))
            found->second = asset;
    }
    if (onLoadedCallback) onLoadedCallback(asset);
    return true;
}

Routine GameResourceMgr::GetAssetAsync(std::string fullPath, OnLoaded<AudioClip> onLoadedCallback,
                                       Action onLoadedFaill, OnProgress onLoadingCallback) {
    return LoadClip(this, std::move(fullPath), true, std::move(onLoadedCallback), std::move(onLoadedFaill),
                    std::move(onLoadingCallback));
}

Routine GameResourceMgr::GetAssetAsyncClientYoutbe(std::string fullPath,
                                                   OnLoaded<AudioClip> onLoadedCallback) {
    // Must be built before `onLoadedCallback` is moved from below. It holds its own copy, so a
    // failure reaches the same callback as a success, as `std::nullopt`.
    Action none = [onLoadedCallback] {
        if (onLoadedCallback) onLoadedCallback(std::nullopt);
    };
    return LoadClip(this, std::move(fullPath), false, std::move(onLoadedCallback), std::move(none), {});
}

// The arguments are taken by value because they must live in the coroutine's frame across the
// waits. `self` is used for the notice alone.
Routine GameResourceMgr::LoadClip(Ref<GameResourceMgr> self, std::string fullPath, bool onlyMpeg,
                                  OnLoaded<AudioClip> onLoaded, Action onFailed, OnProgress onProgress) {
    if (onlyMpeg) {
        AudioType audioType = AudioType::UNKNOWN;
        std::string extension;
        if (!PubMethod::SupportAudioType(fullPath, audioType, extension)) {
            if (self && self->hooks.audioNotSupported) self->hooks.audioNotSupported(extension);
            co_return;
        }
    }
    // Asked for before the progress is shown, so the wait below covers only what is left. With 20
    // steps of 0.01 s, a file ready after 0.05 s is still delivered after about 0.2 s, and one
    // that takes 1 s after about 1 s.
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(fullPath);
    if (onProgress) {
        Routine fake = PubMethod::FakeDownloadingCallback(onProgress, nullptr);
        co_await fake;
    } else {
        co_await NextFrame{};
    }
    // Points into the object that `fetched` keeps alive in this frame, so it stays valid for the
    // whole wait.
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    std::optional<AudioClip> clip;
    if (fetched->ok) clip = AudioClip::FromBytes(std::move(fetched->body), fullPath);
    if (!clip) {
        // A damaged file is a failed load like a missing one.
        Log::Warning("Load {} failed. {}", fullPath, fetched->ok ? "it is not a sound" : fetched->error);
        if (onFailed) onFailed();
        co_return;
    }
    if (onLoaded) onLoaded(std::move(clip));
}

void GameResourceMgr::LoadText(Owner owner, std::string textPath, std::string fileName,
                               OnTextLoaded loadedCallback, bool bundle) {
    loadedCallback = ResourceFetch::Tie(owner, std::move(loadedCallback));
    if (!bundle) {
        startRoutine(GetTextAssetAsync(std::move(textPath), std::move(fileName), std::move(loadedCallback)));
        return;
    }
    // A package that cannot be opened, or that lacks the text, still answers, so that a loader waiting
    // for every table goes on.
    std::optional<std::string> bytes;
    if (std::optional<Package> package = Package::Open(textPath))
        bytes = package->Load(fileName, AssetKind::Text);
    if (loadedCallback) loadedCallback(fileName, std::move(bytes));
}

Routine GameResourceMgr::GetTextAssetAsync(std::string path, std::string fileName, OnTextLoaded callback) {
    // Read before the wait, so the frame puts off only the answer.
    std::optional<std::string> bytes = Files::Read(path);
    co_await NextFrame{};
    if (callback) callback(fileName, std::move(bytes));
}

Data::LocalDataManager::CopyText GameResourceMgr::LoadConfigText(std::string_view tableName,
                                                                 Data::TableCopy copy) {
    std::string relative = fmt::format("{}/{}", ProjectSystem::configsPrefix, tableName);
    std::optional<std::string> place = copy == Data::TableCopy::Downloaded
                                           ? ProjectSystem::FindDownloadedAssetPath(relative)
                                           : ProjectSystem::GetAssetBundlePath(relative, true);
    Data::LocalDataManager::CopyText found;
    if (!place) return found;
    // Set before the text is read: a copy that exists but does not open, or lacks the table,
    // leaves `found` true and `text` empty, which differs from no copy at all.
    found.found = true;
    // Capturing the local `found` by reference relies on the last argument, true: the package
    // branch of `LoadText` calls back before it returns. The other branch would call back after
    // the local is gone.
    LoadText(
        Owner::Forever(), *place, std::string(tableName),
        [&found](const std::string&, std::optional<std::string> bytes) { found.text = std::move(bytes); },
        true);
    return found;
}

}  // namespace Quenvar::Music
