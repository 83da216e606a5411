#include "core/services/PubMethodTemplates.h"

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "engine/Log.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music::PubMethod {

Ref<SceneObject> GetInstanceGObyPath(std::string_view prefabPath, Ref<SceneObject> parent) {
    if (!Templates::Exists(prefabPath)) {
        Log::Error("{} is not found", prefabPath);
        return {};
    }
    try {
        return Templates::Instantiate(prefabPath, parent);
    } catch (const std::exception& error) {
        // A view that cannot be built is treated as a missing one: the screen that asked goes on without it.
        Log::Error("{} cannot be built: {}", prefabPath, error.what());
        return {};
    }
}

std::optional<Prefab> GetCachePrefabGObyPath(std::string_view prefabPath) {
    if (!QGameCore::Exists() || !QGameCore::GetInstance().HasResourceMgr()) return std::nullopt;
    if (std::find(std::begin(PresetPrefabs), std::end(PresetPrefabs), prefabPath) == std::end(PresetPrefabs))
        return std::nullopt;
    // The resource manager keeps what it found under the template's key for the rest of the run.
    return QGameCore::GetInstance().GetResourceMgr().GetResourceByPath<Prefab>(prefabPath);
}

Ref<SceneObject> GetInstanceGObyPrefab(const Prefab& prefab, Ref<SceneObject> parent) {
    return GetInstanceGObyPath(prefab.path, parent);
}

Sprite GetRewardIcon(Data::RewardType type) {
    using enum Data::RewardType;
    // The icons are drawn at two pixels a unit.
    constexpr float PixelsPerUnit = 200;
    switch (type) {
        case RewardType_Exp: return Sprites::Load("Sprites/Icons/xp", PixelsPerUnit);
        case RewardType_Gold: return Sprites::Load("Sprites/Icons/coin", PixelsPerUnit);
        case RewardType_Diamon: return Sprites::Load("Sprites/Icons/diamond", PixelsPerUnit);
        case RewardType_Life: return Sprites::Load("Sprites/Icons/heart", PixelsPerUnit);
        case RewardType_Energy: break;
    }
    return {};
}

void ClearOutRenderTexture(Texture renderTexture) {
    if (renderTexture) renderTexture.Erase();
}

}  // namespace Quenvar::Music::PubMethod
