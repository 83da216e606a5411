#pragma once

#include <array>

#include "engine/scene/SceneObject.h"
#include "menu/lists/ListenStatus.h"

/// The parts that every song row of the menu draws the same way: its stars or crowns and its listen
/// button's icons.
namespace Quenvar::Music::SongRowParts {

/// Six marks: three stars, then three crowns for the passes after the third star.
inline constexpr int StarCount = 6;
using Stars = std::array<Ref<SceneObject>, StarCount>;

/// The children "Star0" to "Star5" of `starObjs`.
Stars FindStars(const Ref<SceneObject>& starObjs);
/// Shows `starObjs` with up to three stars (0 to 3) or the three crowns (4 to 6), lit up to `highestStar`
/// (each mark's "Pass", else its "NotPass").
void SetStar(const Ref<SceneObject>& starObjs, const Stars& stars, int highestStar);

/// The listen button's icons, "IconPlay", "IconDownload" and "IconPause" under the button.
struct ListenIcons {
    Ref<SceneObject> listenIcon;
    Ref<SceneObject> downloadIcon;
    Ref<SceneObject> stopIcon;
};
ListenIcons FindListenIcons(const Ref<SceneObject>& listenButton);
/// Play while silent, the fetch's ring filling as it comes (`loadingValue` 0 to 1), pause while playing.
void ShowListenStatus(const ListenIcons& icons, ListenStatus status, float loadingValue);

}  // namespace Quenvar::Music::SongRowParts
