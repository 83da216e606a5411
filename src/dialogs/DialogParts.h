#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CostType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class CanvasScaler;
class Label;
}  // namespace Quenvar

/// What dialog views take from the rest of the game: where they live, how their buttons and texts are
/// wired, how their canvas fits the screen and which pictures show prices. Each is one narrow call, so
/// that the shared widgets can take over one at a time.
namespace Quenvar::Music::DialogParts {

/// Text parameters, "{0}", "{1}"… in the text.
using TextParams = std::vector<std::string>;

/// The persistent interface root that every dialog view is built under; none before the core has one, so
/// views then sit at the top of the scene.
Ref<SceneObject> UiParent();

/// Makes `button` run `action` when clicked, in place of whatever it did before; nothing once `owner` is
/// gone. The button's sink and tint come from the toolkit.
void BindButton(Ref<SceneObject> button, Owner owner, Action action);

/// The text of `key` in the player's language, from the design table when it has loaded, else from the
/// built-in texts, with its parameters filled in. A text whose placeholders do not match its
/// parameters shows unfilled rather than failing.
std::string Localised(std::string_view key, const TextParams& params = {});
/// Shows the text of `key` with its parameters on `label`; no label, no change.
void SetKey(Ref<Label> label, std::string_view key, const TextParams& params = {});
/// Shows again, in the current language, every label under `root` that its template bound to a key.
void RefreshFixedTexts(SceneObject& root);

/// Dialogs keep their proportions between width and height alike: the scaler matches both by 0.6.
void FitDialog(CanvasScaler& scaler);
/// The screen rule: on screens wider than 9:16 the height decides, else the width.
void FitScreen(CanvasScaler& scaler);

/// The icon beside a price in gold or diamonds; an empty sprite for other costs.
Sprite CostIcon(Data::CostType costType);

}  // namespace Quenvar::Music::DialogParts
