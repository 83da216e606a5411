/*
 * Finds built-in resources by a path without extension and turns them into assets. A load first
 * checks that the path stays inside the resources, then tries the extensions of the wanted kind in
 * order, and a picture with no file falls back to the sprite of a template. The delayed load waits
 * a frame in a coroutine and then goes through the same path.
 */
#include "core/services/ResourceLoader.h"

#include <array>

#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

// The order matters in these lists: when several files share a path, the first extension that
// exists wins.
constexpr std::array<std::string_view, 3> PictureExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::array<std::string_view, 3> SoundExtensions = {".ogg", ".mp3", ".wav"};
constexpr std::array<std::string_view, 5> TextExtensions = {".txt", ".json", ".xml", ".csv", ".bytes"};

/// Resource paths are fixed strings of the program, but some are made from table rows: none may climb out.
bool IsResourcePath(std::string_view path) {
    if (path.empty()) return false;
    fs::path relative(path);
    if (relative.is_absolute()) return false;
    // Normalising first folds harmless steps back: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and is refused.
    for (const fs::path& part : relative.lexically_normal())
        if (part == "..") return false;
    return true;
}

template <std::size_t N>
std::optional<fs::path> FindFile(std::string_view path, const std::array<std::string_view, N>& extensions) {
    fs::path folder = ResourceLoader::ResourcesDir();
    for (std::string_view extension : extensions) {
        // The extension is appended as text, not set through the path class, which would take the
        // ".2" of "v1.2" for an extension and replace it.
        fs::path file = folder / (std::string(path) + std::string(extension));
        if (Files::IsRegularFileInside(file, folder)) return file;
    }
    return std::nullopt;
}

std::string LastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

/// The sprite that a template shows on its first sprite renderer: how buttons and placeholders are named.
Asset SpriteOfTemplate(std::string_view path) {
    if (!Templates::Exists(path)) return {};
    Ref<SceneObject> copy = Templates::Instantiate(path);
    Asset found;
    if (auto renderer = copy->GetInChildren<SpriteRenderer>(true); renderer && renderer->GetSprite())
        found = renderer->GetSprite();
    // The copy was built only to read its sprite, so it goes before the sprite is returned.
    copy->Destroy();
    return found;
}

}  // namespace

fs::path ResourceLoader::ResourcesDir() {
    return Settings::Current().AssetsDir() / "Resources";
}

Asset ResourceLoader::Load(std::string_view path, AssetType type) const {
    if (!IsResourcePath(path)) return {};
    switch (type) {
        case AssetType::Prefab:
            if (Templates::Exists(path)) return Prefab{std::string(path)};
            return {};
        case AssetType::Image:
            // The template is tried only when no picture file exists. A file that is there but
            // does not load gives an empty asset.
            if (FindFile(path, PictureExtensions)) {
                if (Sprite sprite = Sprites::Load(path)) return sprite;
                return {};
            }
            return SpriteOfTemplate(path);
        case AssetType::Audio:
            // Only the first file found is tried: if it does not decode, the result is empty, even
            // when another extension exists.
            if (auto file = FindFile(path, SoundExtensions))
                if (auto clip = AudioClip::FromFile(*file)) return *clip;
            return {};
        case AssetType::Text:
            if (auto file = FindFile(path, TextExtensions))
                if (auto bytes = Files::Read(*file)) return TextAsset{LastSegment(path), std::move(*bytes)};
            return {};
    }
    return {};
}

void ResourceLoader::LoadWaitOneFrame(std::string path, AssetType type, OnLoaded callBack) {
    Routines::Start(this, WaitOneFrameCall(this, std::move(path), type, std::move(callBack)));
}

// Static, with its arguments taken by value, because the coroutine keeps its own copies across the
// wait and the loader may be destroyed meanwhile. A `Ref` can be tested for that afterwards, which
// a plain `this` could not.
Routine ResourceLoader::WaitOneFrameCall(Ref<ResourceLoader> loader, std::string path, AssetType type,
                                         OnLoaded callBack) {
    co_await NextFrame{};
    if (!loader) co_return;
    Asset asset = loader->Load(path, type);
    // Called for a failed load too, with an empty asset, so the callback has to check what it
    // gets.
    if (callBack) callBack(asset, path);
}

}  // namespace Quenvar::Music
