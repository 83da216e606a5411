/*
 * Looks up the interface root through the core and picks a price's icon by its cost type.
 */
#include "dialogs/DialogParts.h"

#include "core/app/QGameCore.h"
#include "engine/render/Sprites.h"

namespace Quenvar::Music::DialogParts {

Ref<SceneObject> UiParent() {
    // An empty reference is a proper answer here: DialogView::Build hands it on as the parent.
    return QGameCore::Exists() ? QGameCore::GetInstance().GetUIParentGO() : Ref<SceneObject>();
}

Sprite CostIcon(Data::CostType costType) {
    // The icons are drawn at two pixels a unit.
    constexpr float PixelsPerUnit = 200;
    switch (costType) {
        case Data::CostType::CostType_Gold: return Sprites::Load("Sprites/Icons/coin", PixelsPerUnit);
        case Data::CostType::CostType_Diamon: return Sprites::Load("Sprites/Icons/diamond", PixelsPerUnit);
        default: return {};
    }
}

}  // namespace Quenvar::Music::DialogParts
