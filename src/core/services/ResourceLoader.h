#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Quenvar::Music {

/// Reads the built-in resources: the content under "Resources" in the game's assets, named by path without
/// an extension ("Prefabs/EffectSys/CollectGoldEff", "Sounds/button_click"). It lives on the kept object
/// "ResourceLoader". It caches nothing itself; the resource manager keeps what it loads.
///
/// By kind: a template is "<path>.xml"; a picture "<path>.png" or ".jpg", or else the sprite that the
/// template of that path shows; a sound "<path>.ogg", ".mp3" or ".wav"; a text "<path>.txt", ".json",
/// ".xml", ".csv" or ".bytes". Paths that would leave the resources give nothing.
class ResourceLoader : public Component {
public:
    using OnLoaded = std::function<void(const Asset& asset, const std::string& path)>;

    /// Where the built-in resources are.
    static std::filesystem::path ResourcesDir();

    /// The resource at `path`, or none.
    template <AssetClass T>
    std::optional<T> Load(std::string_view path) const {
        return AssetAs<T>(Load(path, AssetTypeOf<T>()));
    }
    /// The resource of kind `type` at `path`; empty when there is none.
    Asset Load(std::string_view path, AssetType type) const;
    Asset LoadAssetAtPath(std::string_view path, AssetType type) const { return Load(path, type); }

    /// Loads the resource on the next frame and calls `callBack` with it and the path, while this loader
    /// lives.
    void LoadWaitOneFrame(std::string path, AssetType type, OnLoaded callBack);

private:
    static Routine WaitOneFrameCall(Ref<ResourceLoader> loader, std::string path, AssetType type,
                                    OnLoaded callBack);
};

}  // namespace Quenvar::Music
