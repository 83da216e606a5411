#pragma once

#include <optional>
#include <string_view>

#include "core/services/Prefab.h"
#include "data/tables/RewardType.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

/// Building objects from interface templates, and the pictures that views show.
namespace Quenvar::Music::PubMethod {

/// A new copy of the template under `parent` (the top of the active scene when null), named and placed as
/// the template is. Null, with an error logged, when there is no such template or it cannot be built.
Ref<SceneObject> GetInstanceGObyPath(std::string_view prefabPath, Ref<SceneObject> parent = {});

/// The menu's templates, read once and kept: null before the resource manager exists and for any path
/// but these seven.
inline constexpr std::string_view PresetPrefabs[] = {
    "Prefabs/MainMenuSys/MainMenu",   "Prefabs/MainMenuSys/HomeTab",  "Prefabs/MainMenuSys/MusicTab",
    "Prefabs/MainMenuSys/LibraryTab", "Prefabs/MainMenuSys/StoreTab", "Prefabs/MainMenuSys/SettingTab",
    "Prefabs/CommonSys/CommonUI"};
std::optional<Prefab> GetCachePrefabGObyPath(std::string_view prefabPath);
/// A new copy of a template already in hand.
Ref<SceneObject> GetInstanceGObyPrefab(const Prefab& prefab, Ref<SceneObject> parent = {});

/// The icon of a reward of experience, gold, diamonds or lives, sized in reference units; an empty sprite
/// for any other kind.
Sprite GetRewardIcon(Data::RewardType type);

/// Clears the pixels that a view shows through `renderTexture` to transparent, so that the last picture of
/// a video does not linger once another starts. The handle shares its pixels; an empty one is left alone.
void ClearOutRenderTexture(Texture renderTexture);

}  // namespace Quenvar::Music::PubMethod
