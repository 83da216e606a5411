#pragma once

#include <optional>
#include <type_traits>
#include <variant>

#include "core/services/Prefab.h"
#include "core/services/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace Quenvar::Music {

/// The four kinds of asset that the game asks for by path. The resource caches keep each kind under a
/// key prefix of its own, so one path may name a template and a picture at once.
enum class AssetType { Prefab, Image, Audio, Text };

/// What a cache entry or a loader holds: one asset, or nothing for one that was looked for and not found.
using Asset = std::variant<std::monostate, Prefab, Sprite, AudioClip, TextAsset>;

/// The asset classes that can be asked for. Asking for any other is a mistake that does not compile.
template <class T>
concept AssetClass = std::same_as<T, Prefab> || std::same_as<T, Sprite> || std::same_as<T, AudioClip> ||
    std::same_as<T, TextAsset>;

template <AssetClass T>
constexpr AssetType AssetTypeOf() {
    if constexpr (std::same_as<T, Prefab>) {
        return AssetType::Prefab;
    } else if constexpr (std::same_as<T, Sprite>) {
        return AssetType::Image;
    } else if constexpr (std::same_as<T, AudioClip>) {
        return AssetType::Audio;
    } else {
        return AssetType::Text;
    }
}

/// The asset when it is a T; none otherwise.
template <AssetClass T>
std::optional<T> AssetAs(const Asset& asset) {
    if (const T* found = std::get_if<T>(&asset)) return *found;
    return std::nullopt;
}

}  // namespace Quenvar::Music
