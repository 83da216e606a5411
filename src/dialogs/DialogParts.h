#pragma once

#include "data/tables/CostType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

/// What dialog views take from the rest of the game that has no home of its own yet: where they live and
/// which pictures show prices.
namespace Quenvar::Music::DialogParts {

/// The persistent interface root that every dialog view is built under; none before the core has one, so
/// views then sit at the top of the scene.
Ref<SceneObject> UiParent();

/// The icon beside a price in gold or diamonds; an empty sprite for other costs.
Sprite CostIcon(Data::CostType costType);

}  // namespace Quenvar::Music::DialogParts
