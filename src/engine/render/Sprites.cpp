#include "engine/render/Sprites.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"

namespace Quenvar::Sprites {
namespace {

struct Loaded {
    std::map<std::string, Texture, std::less<>> textures;
};

}  // namespace

Texture LoadTexture(std::string_view path) {
    auto& loaded = Shared<Loaded>().textures;
    if (auto found = loaded.find(path); found != loaded.end()) return found->second;
    auto folder = Settings::Current().AssetsDir() / "Resources";
    Texture texture;
    // Pictures come as PNG, photographs as JPEG, which load several times faster.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        auto file = folder / (std::string(path) + extension);
        if (std::filesystem::is_regular_file(file)) {
            texture = Texture::Load(file);
            break;
        }
    }
    if (!texture) Log::Warning("no picture {} in the content", path);
    // Remembered even when missing, so that a missing picture is looked for once.
    loaded.emplace(std::string(path), texture);
    return texture;
}

Sprite Load(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
    Sprite sprite = Sprite::Whole(LoadTexture(path), pixelsPerUnit, pivot);
    sprite.name = path;
    return sprite;
}

}  // namespace Quenvar::Sprites
