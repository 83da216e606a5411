/*
 * On each update, scales its object so that the named panel fits the object's area less the
 * margins.
 */
#include "dialogs/PanelFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

PanelFit::PanelFit() {
    WantUpdates(UpdatePhase);
}

void PanelFit::SetPanel(std::string name, float value) {
    panelName = std::move(name);
    margin = value;
    // Forgets the found panel, so the next update looks up the new name.
    panel = {};
}

void PanelFit::Update(float) {
    if (!panel) panel = Object().Find(panelName);
    RectTransform* area = RectTransform::On(Object());
    RectTransform* panelRect = panel ? RectTransform::On(*panel) : nullptr;
    if (!area || !panelRect) return;
    // Sizes in the units of the canvas, which the scale of this object does not change.
    Vec2 room = area->Size() - Vec2{2 * margin, 2 * margin};
    Vec2 size = panelRect->SizeDelta();
    // Starting from 1, it can only shrink: a 1200 by 800 panel in a room of 1032 by 1872 gives
    // 0.86 from the width.
    float fit = 1;
    if (size.x > 0) fit = std::min(fit, room.x / size.x);
    if (size.y > 0) fit = std::min(fit, room.y / size.y);
    // Keeps the scale positive when the margins leave no room.
    fit = std::max(fit, 0.1f);
    if (fit == scale) return;
    scale = fit;
    Object().SetLocalScale({fit, fit});
}

}  // namespace Quenvar::Music
