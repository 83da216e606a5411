/*
 * Makes sure a graphic's object has its rectangle and reports layout changes while live.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace Quenvar {

void Graphic::Awake() {
    RectTransform::Of(Object());
}

void Graphic::Draw(UiDrawContext&, float) {}

void Graphic::LayoutChanged() {
    if (IsLive()) Layout::MarkDirty(Object());
}

}  // namespace Quenvar
