#include "engine/render/Sprites.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"

namespace Quenvar::Sprites {
namespace {

namespace fs = std::filesystem;

/// The size the content's pictures are drawn for: at most this many pixels, a window draws a reference
/// unit in one pixel or less.
constexpr int ReferenceWidth = 720;
constexpr int ReferenceHeight = 1280;
constexpr std::string_view SmallSuffix = "@1x";

struct Entry {
    Texture::Watch texture;
    /// Whether it holds the small rendition.
    bool small = false;
};

struct Loaded {
    std::map<std::string, Entry, std::less<>> pictures;
    /// Missing pictures are looked for once.
    std::set<std::string, std::less<>> missing;
    /// The rendition that the window wants; found from the window on first use.
    std::optional<bool> small;
};

bool WantsSmall(int width, int height) {
    return width <= ReferenceWidth && height <= ReferenceHeight;
}

bool SmallWindow(Loaded& loaded) {
    if (!loaded.small) {
        loaded.small = false;
        if (Engine::IsRunning()) {
            Host::Size size = Engine::CurrentHost().PixelSize();
            loaded.small = WantsSmall(size.width, size.height);
        }
    }
    return *loaded.small;
}

/// The width and height that a PNG's header gives; none for another kind of file.
std::optional<std::pair<int, int>> PngSize(const fs::path& file) {
    std::string head(24, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head.data(), std::streamsize(head.size()))) return std::nullopt;
    static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
    if (head.size() < 24 || head.compare(0, 8, Signature, 8) != 0 || head.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto number = [&](int at) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(head[at + i]);
        return int(value);
    };
    return std::pair{number(16), number(20)};
}

/// The full picture's file.
std::optional<fs::path> FullFile(std::string_view path) {
    auto folder = Settings::Current().AssetsDir() / "Resources";
    // Pictures come as PNG, photographs as JPEG, which load several times faster.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        auto file = folder / (std::string(path) + extension);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return std::nullopt;
}

/// The small rendition's file beside the full one, when the content has it.
std::optional<fs::path> SmallFile(const fs::path& full) {
    fs::path small = full;
    small.replace_filename(full.stem().string() + std::string(SmallSuffix) + full.extension().string());
    if (std::filesystem::is_regular_file(small)) return small;
    return std::nullopt;
}

/// The picture at the rendition wanted, drawn at the full picture's size; `small` says which it got.
Texture Decode(const fs::path& full, bool wantSmall, bool& small) {
    small = false;
    if (wantSmall) {
        auto file = SmallFile(full);
        auto size = file ? PngSize(full) : std::nullopt;
        auto bytes = size ? Files::Read(*file) : std::nullopt;
        if (bytes) {
            Texture texture =
                Texture::Decode(std::as_bytes(std::span(*bytes)), full.string(), size->first, size->second);
            if (texture) {
                small = true;
                return texture;
            }
        }
    }
    return Texture::Load(full);
}

}  // namespace

Texture LoadTexture(std::string_view path) {
    auto& loaded = Shared<Loaded>();
    if (loaded.missing.contains(path)) return {};
    if (auto found = loaded.pictures.find(path); found != loaded.pictures.end())
        if (Texture texture = found->second.texture.Lock()) return texture;
    Texture texture;
    bool small = false;
    if (auto full = FullFile(path)) texture = Decode(*full, SmallWindow(loaded), small);
    if (!texture) {
        Log::Warning("no picture {} in the content", path);
        loaded.missing.emplace(path);
        return {};
    }
    loaded.pictures.insert_or_assign(std::string(path), Entry{Texture::Watch(texture), small});
    return texture;
}

Sprite Load(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
    Sprite sprite = Sprite::Whole(LoadTexture(path), pixelsPerUnit, pivot);
    sprite.name = path;
    return sprite;
}

void FitWindow(int width, int height) {
    if (!SharedExists<Loaded>()) return;
    auto& loaded = Shared<Loaded>();
    bool small = WantsSmall(width, height);
    if (loaded.small == small) return;
    loaded.small = small;
    for (auto at = loaded.pictures.begin(); at != loaded.pictures.end();) {
        Texture texture = at->second.texture.Lock();
        if (!texture) {
            // No longer in use: forgotten, and loaded at the new size when next asked for.
            at = loaded.pictures.erase(at);
            continue;
        }
        if (at->second.small != small) {
            auto full = FullFile(at->first);
            auto file = !full ? std::nullopt : small ? SmallFile(*full) : full;
            auto bytes = file ? Files::Read(*file) : std::nullopt;
            if (bytes && texture.Redecode(std::as_bytes(std::span(*bytes)))) at->second.small = small;
        }
        ++at;
    }
}

}  // namespace Quenvar::Sprites
