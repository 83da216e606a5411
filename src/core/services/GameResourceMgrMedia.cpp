// The song, cover and thumbnail loaders of the resource manager.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "core/services/ResourceFetch.h"
#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/Package.h"
#include "engine/render/Image.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds ServerTimeout{Constant::TIME_OUT_HTTP};
/// A local picture shows this much of itself, from its bottom left.
constexpr int LocalPictureWidth = 320;
constexpr int LocalPictureHeight = 180;
constexpr int ServerStatusOk = 200;

// "songs/abc" gives "abc", a path without a slash is returned whole, and "songs/" gives an empty
// view. The view points into the caller's text.
std::string_view LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

std::string StemOf(std::string_view path) {
    return fs::path(path).stem().string();
}

std::optional<AudioClip> ClipFrom(const Package& package, std::string_view name, std::string_view label) {
    if (auto bytes = package.Load(name, AssetKind::Audio))
        return AudioClip::FromBytes(std::move(*bytes), std::string(label));
    return std::nullopt;
}

std::optional<TextAsset> TextFrom(const Package& package, std::string_view name) {
    if (auto bytes = package.Load(name, AssetKind::Text))
        return TextAsset{std::string(name), std::move(*bytes)};
    return std::nullopt;
}

/// A device song's clip as a thread of its own reads and scans it: a long song costs the frames nothing.
struct ClipLoad {
    std::string address;
    // Set last in Run and polled by the routine: once it reads true, clip and error are complete
    // and no longer written, so they need no lock. A plain bool would give no such order between
    // the threads.
    std::atomic<bool> done = false;
    std::optional<AudioClip> clip;
    std::string error;

    void Run() {
        std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(address);
        if (fetched->ok)
            clip = AudioClip::FromBytes(std::move(fetched->body), address);
        else
            error = fetched->error;
        done = true;
    }
};

/// Text written back as UTF-8 without a byte-order mark.
std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace

// The package is looked up by the whole dataPath, the assets in it by the last segment: for
// "songs/abc" that is "abc". onLoadFailed is for a package that is not found; one that does not
// open still reports through onLoadCompleted, with both parts empty. An empty dataPath is logged
// and calls neither.
void GameResourceMgr::GetGamePlayResourceAsync(Owner owner, std::string dataPath, OnProgress onDownloading,
                                               OnSongLoaded onLoadCompleted, Action onLoadFailed) {
    (void)onDownloading;
    if (dataPath.empty()) {
        QGameCore::LogError("Debug  :string.IsNullOrEmpty(resourceName)");
        return;
    }
    std::optional<std::string> place = ProjectSystem::FindAssetBundlePath(dataPath);
    if (!place) {
        if (auto failed = ResourceFetch::Tie(owner, std::move(onLoadFailed))) failed();
        return;
    }
    startRoutine(LoadGamePlayResourceAsync(*place, std::string(LastSegment(dataPath)),
                                           ResourceFetch::Tie(owner, std::move(onLoadCompleted))));
}

// The parameters are taken by value because the body goes on after a suspension, when the caller's
// strings may be gone. The same holds for the other routines here.
Routine GameResourceMgr::LoadGamePlayResourceAsync(std::string packageFile, std::string name,
                                                   OnSongLoaded callback) {
    // The package opens over a frame, as a song's would from slow storage.
    co_await NextFrame{};
    std::optional<Package> package = Package::Open(packageFile);
    std::optional<AudioClip> clip;
    std::optional<TextAsset> level;
    if (package) {
        // Sound and level share one name and are told apart by asset kind. Either may be missing
        // without the other, so the receiver has to test both.
        clip = ClipFrom(*package, name, packageFile);
        level = TextFrom(*package, name);
    }
    if (callback) callback(std::move(clip), std::move(level));
}

void GameResourceMgr::GetExternalGamePlayResourceAsync(Owner owner, std::string clipPath,
                                                       std::string levelPath, OnSongLoaded onLoadCompleted) {
    if (clipPath.empty() || levelPath.empty()) {
        QGameCore::LogError("Debug GetExternalGamePlayResourceAsync :string.IsNullOrEmpty(resourceName)");
        return;
    }
    startRoutine(LoadExternalPlayResourceAsync(ResourceFetch::FileAddress(clipPath),
                                               ResourceFetch::FileAddress(levelPath),
                                               ResourceFetch::Tie(owner, std::move(onLoadCompleted))));
}

// Reads the clip on a thread of its own, then the level text, and answers once with both. A part
// that failed is logged and arrives empty; it does not stop the other.
Routine GameResourceMgr::LoadExternalPlayResourceAsync(std::string clipAddress, std::string levelAddress,
                                                       OnSongLoaded callback) {
    auto load = std::make_shared<ClipLoad>();
    load->address = clipAddress;
    // std::thread throws std::system_error when no thread can be started. The load then runs here
    // and holds up the frame, but done is set all the same, so the wait below ends.
    try {
        // Detached: the thread holds the load, which outlives a routine that ends first.
        std::thread([load, busy = std::make_shared<BackgroundWork::Scope>()] { load->Run(); }).detach();
    } catch (const std::system_error&) {
        load->Run();
    }
    co_await NextFrame{};
    while (!load->done) co_await NextFrame{};
    // Taken after done was seen, as until then the thread may still be writing it. No clip and an
    // empty error mean that the fetch went well but the bytes made no clip.
    std::optional<AudioClip> clip = std::move(load->clip);
    if (!clip)
        Log::Warning("Load {} failed. {}", clipAddress,
                     load->error.empty() ? "it is not a sound" : load->error);

    std::shared_ptr<ResourceFetch::Fetched> text = ResourceFetch::Fetch(levelAddress);
    co_await NextFrame{};
    // WaitUntil gets the address of a flag inside the fetched object. The shared pointer held by
    // this routine keeps that object alive and must not be released before the wait ends.
    const bool* textDone = &text->done;
    co_await WaitUntil{textDone};
    std::optional<TextAsset> level;
    // The level is named after its file: "/music/abc.txt" gives "abc".
    if (text->ok)
        level = TextAsset{StemOf(ResourceFetch::LocalPath(levelAddress)), std::move(text->body)};
    else
        Log::Warning("Load {} failed. {}", levelAddress, text->error);
    if (callback) callback(std::move(clip), std::move(level));
}

std::string GameResourceMgr::AudioServerAddress(std::string_view videoId) {
    return Settings::Current().Address("API_URL",
                                       "file-youtube/" + ResourceFetch::EscapePathSegment(videoId));
}

// The callback is tied before the id is tested, so the early answer uses the tied one too. An
// empty id is answered with an empty optional before this call returns.
void GameResourceMgr::GetResourceMp3(Owner owner, std::string videoId, OnLoaded<AudioClip> onLoadCompleted) {
    onLoadCompleted = ResourceFetch::Tie(owner, std::move(onLoadCompleted));
    if (videoId.empty()) {
        if (onLoadCompleted) onLoadCompleted(std::nullopt);
        return;
    }
    startRoutine(DownloadMp3Server(AudioServerAddress(videoId), std::move(onLoadCompleted)));
}

Routine GameResourceMgr::DownloadMp3Server(std::string address, OnLoaded<AudioClip> callback) {
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(address, ServerTimeout);
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    std::optional<AudioClip> clip;
    // Both tests count: another status, such as 206 for part of a file, gives no clip even if the
    // fetch itself went well. The callback still runs, with an empty optional.
    if (fetched->ok && fetched->status == ServerStatusOk)
        clip = AudioClip::FromBytes(std::move(fetched->body), address);
    else
        Log::Warning("Load {} failed. {}", address, fetched->error);
    // The clip is a shared handle: a receiver that keeps it keeps the sound alive.
    if (callback) callback(std::move(clip));
}

// Works like GetResourceMp3 but keeps the sound in a file and answers with its path. An empty
// string stands for no id, a bad reply or a failed write.
void GameResourceMgr::GetResourceDownloadMp3(Owner owner, std::string videoId, std::string filePath,
                                             std::function<void(const std::string&)> onLoadCompleted) {
    onLoadCompleted = ResourceFetch::Tie(owner, std::move(onLoadCompleted));
    if (videoId.empty()) {
        if (onLoadCompleted) onLoadCompleted("");
        return;
    }
    startRoutine(
        GetDownloadMp3Server(AudioServerAddress(videoId), std::move(filePath), std::move(onLoadCompleted)));
}

Routine GameResourceMgr::GetDownloadMp3Server(std::string address, std::string filePath,
                                              std::function<void(const std::string&)> callback) {
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(address, ServerTimeout);
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    std::string saved;
    if (fetched->ok && fetched->status == ServerStatusOk) {
        // The path is reported only once the whole body is written. After a failed write whatever
        // stands at filePath is removed too, whereas a failed fetch leaves an existing file alone.
        // The error_code form keeps a failed removal from throwing.
        if (Files::ReplaceWhole(filePath, fetched->body)) {
            saved = filePath;
        } else {
            std::error_code ignored;
            fs::remove(filePath, ignored);
        }
    } else {
        Log::Warning("Load {} failed. {}", address, fetched->error);
    }
    if (callback) callback(saved);
}

void GameResourceMgr::GetYoutubeGamePlayResourceAsyn(Owner owner, std::string levelPath,
                                                     OnLoaded<TextAsset> onLoadCompleted) {
    if (levelPath.empty()) {
        QGameCore::LogError("Debug GetYoutubeGamePlayResourceAsyn :string.IsNullOrEmpty(resourceName)");
        return;
    }
    startRoutine(LoadYoutubeGamePlayResourceAsync(ResourceFetch::FileAddress(levelPath),
                                                  ResourceFetch::Tie(owner, std::move(onLoadCompleted))));
}

Routine GameResourceMgr::LoadYoutubeGamePlayResourceAsync(std::string levelAddress,
                                                          OnLoaded<TextAsset> callback) {
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(levelAddress);
    co_await NextFrame{};
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    std::optional<TextAsset> level;
    if (fetched->ok)
        level = TextAsset{StemOf(ResourceFetch::LocalPath(levelAddress)), std::move(fetched->body)};
    else
        Log::Warning("Load {} failed. {}", levelAddress, fetched->error);
    if (callback) callback(std::move(level));
}

// A file at clientUrl wins and the server is not asked, so a newer text there goes unseen while
// the local copy exists. Otherwise the text from serverUrl is saved at clientUrl for the next
// call. No Owner is taken, so the callback is used as it was passed.
Routine GameResourceMgr::LoadExternalPlayResourceYoutubeSaveFileAsync(std::string clientUrl,
                                                                      std::string serverUrl,
                                                                      OnLoaded<TextAsset> onLoadCompleted) {
    bool local = fs::is_regular_file(clientUrl);
    if (!local && serverUrl.empty()) {
        if (onLoadCompleted) onLoadCompleted(std::nullopt);
        co_return;
    }
    std::string address = local ? ResourceFetch::FileAddress(clientUrl) : serverUrl;
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(address, ServerTimeout);
    co_await NextFrame{};
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    if (!fetched->ok) {
        Log::Warning("Load {} failed. {}", address, fetched->error);
        if (onLoadCompleted) onLoadCompleted(std::nullopt);
        co_return;
    }
    // The mark is cut before the write, so the saved copy matches the text handed out. A local
    // file is passed on as it is.
    std::string text = local ? std::move(fetched->body) : WithoutByteOrderMark(std::move(fetched->body));
    // The local copy is replaced whole, so a failed write leaves the old one; the text is good either way.
    if (!local) Files::ReplaceWhole(clientUrl, text);
    // Named after clientUrl in both cases, so the name does not depend on where the text came
    // from. The move has to follow the write, which still needs the text.
    if (onLoadCompleted) onLoadCompleted(TextAsset{StemOf(clientUrl), std::move(text)});
}

// A cached thumbnail is answered once, within the call. Otherwise finish runs at once with the
// placeholder and may run again with the picture, so it must accept two calls. For a local path
// the second call also comes before this method returns, and is empty when no picture was read.
void GameResourceMgr::GetYoutubeThumbnailsImg(Owner owner, std::string url, OnLoaded<Sprite> finish) {
    finish = ResourceFetch::Tie(owner, std::move(finish));
    if (auto found = youtubeThumbnails.find(url); found != youtubeThumbnails.end()) {
        if (finish) finish(found->second);
        return;
    }
    std::optional<Sprite> placeholder = GetResourceByPath<Sprite>(ThumbnailPlaceholder);
    if (finish) finish(placeholder);
    if (ResourceFetch::IsWebAddress(url)) {
        startRoutine(
            GetYoutubeThumbnailsImgAsync(this, std::move(url), std::move(placeholder), std::move(finish)));
        return;
    }
    // Thumbnail addresses come from a server: a local one is read only from the game's own storage.
    std::optional<Sprite> picture;
    if (Files::IsRegularFileInside(url, ProjectSystem::StorageDir()))
        picture = LoadSprite(url);
    else if (std::error_code ignored; fs::exists(url, ignored))
        Log::Warning("a thumbnail outside the storage folder is not read: {}", url);
    if (finish) finish(picture);
    if (picture) CacheThumbnail(url, *picture);
}

// The manager may be gone once the download ends, so self is tested before the cache is touched;
// finish does not depend on it.
Routine GameResourceMgr::GetYoutubeThumbnailsImgAsync(Ref<GameResourceMgr> self, std::string url,
                                                      std::optional<Sprite> placeholder,
                                                      OnLoaded<Sprite> finish) {
    std::shared_ptr<ResourceFetch::Fetched> fetched = ResourceFetch::Fetch(url);
    const bool* done = &fetched->done;
    co_await WaitUntil{done};
    if (!fetched->ok) {
        // The row keeps the placeholder; the next request tries again.
        Log::Warning("Load {} failed. {}", url, fetched->error);
        co_return;
    }
    // Starts as the placeholder, so a reply that does not decode caches the placeholder, if there
    // is one, under this url. Later requests then find it and do not fetch again until it is
    // dropped, unlike after a failed fetch, which caches nothing.
    std::optional<Sprite> shown = placeholder;
    // A whole reply is a whole picture: one that does not decode is damaged, and the placeholder stays.
    if (Texture texture = Texture::Decode(std::as_bytes(std::span(fetched->body)), url)) {
        Sprite picture = Sprite::Whole(texture);
        picture.name = url;
        shown = picture;
    }
    if (finish) finish(shown);
    if (self && shown) self->CacheThumbnail(url, *shown);
}

// thumbnailOrder holds each url of the map once, oldest first, so both must change together. A
// known url is replaced in place and not queued again, as a second entry would upset the dropping
// of old ones. Were the limit 3 with A, B and C stored, adding D would drop A, even if A had been
// replaced since.
void GameResourceMgr::CacheThumbnail(const std::string& url, const Sprite& sprite) {
    if (auto found = youtubeThumbnails.find(url); found != youtubeThumbnails.end()) {
        found->second = sprite;
        return;
    }
    if (youtubeThumbnails.size() >= MaxThumbnails) {
        youtubeThumbnails.erase(thumbnailOrder.front());
        thumbnailOrder.pop_front();
    }
    youtubeThumbnails.emplace(url, sprite);
    thumbnailOrder.push_back(url);
}

std::optional<Sprite> GameResourceMgr::LoadSprite(std::string_view path) {
    if (path.empty()) return std::nullopt;
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    Texture texture = Texture::Load(path);
    if (!texture) return std::nullopt;
    Sprite sprite;
    sprite.texture = texture;
    // The picture's bottom left, as much of 320 × 180 as it has: a smaller picture is shown whole.
    int width = std::min(texture.Width(), LocalPictureWidth);
    int height = std::min(texture.Height(), LocalPictureHeight);
    // Rows count from the top, so the bottom strip starts at the height less 180: a 1280 × 720
    // picture gives {0, 540, 320, 180}, a 200 × 100 one {0, 0, 200, 100}.
    sprite.rect = PixelRect{0, texture.Height() - height, width, height};
    sprite.pixelsPerUnit = 1;
    sprite.name = StemOf(path);
    return sprite;
}

// The cache and the asset lookup use resourcePath as given; the package name is derived from it by
// lower case and a cut at the first dot, and for type 3 by dropping "_banner".
// "Songs/Abc_Banner.png" with type 3 looks for "songs/abc". When no package is found the method
// returns without calling back.
void GameResourceMgr::GetSongAvatarByPath(std::string_view resourcePath, int type,
                                          OnLoaded<Sprite> onLoadCompleted) {
    if (resourcePath.empty()) {
        QGameCore::LogError("Debug  :string.IsNullOrEmpty(resourceName)");
        return;
    }
    if (auto cached = GetCacheResourceByKey<Sprite>(GetResourceKey<Sprite>(resourcePath))) {
        if (onLoadCompleted) onLoadCompleted(cached);
        return;
    }
    std::string package(resourcePath);
    std::transform(package.begin(), package.end(), package.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    package = package.substr(0, package.find('.'));
    // Lower case comes first, so "_Banner" is matched as well. Each search restarts from the
    // beginning, which also finds a "_banner" that a cut has joined together.
    if (type == 3)
        for (std::size_t at = package.find("_banner"); at != package.npos; at = package.find("_banner"))
            package.erase(at, std::string_view("_banner").size());
    std::optional<std::string> place = ProjectSystem::FindAssetBundlePath(package);
    if (!place) return;
    GetAsset<Sprite>(*place, resourcePath, std::move(onLoadCompleted));
}

}  // namespace Quenvar::Music
