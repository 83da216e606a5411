#pragma once

#include "engine/math/Color.h"
#include "engine/render/Tinted.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar {

class UiDrawContext;

/// Anything of the interface that is drawn in its rectangle: images, labels. It has a colour (what the
/// game sets, and what fades act on) and a state tint that controls multiply in for pressed or disabled
/// looks, so the two never overwrite each other. A raycast target takes pointers for its object and the
/// objects above it.
class Graphic : public Component, public Tinted, public LayoutSource {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Color Tint() const override { return color; }
    void SetTint(Color value) override { color = value; }

    /// Multiplied into the colour when drawn; set by the control that owns this graphic.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color value) { stateTint = value; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform& Transform() const { return RectTransform::Of(Object()); }
    /// Whether a point of interface space falls on it.
    virtual bool HitTest(Vec2 screenPoint) const { return Transform().Contains(screenPoint); }

    /// Adds its shapes to the frame's interface drawing, with `alpha` from the groups above it.
    virtual void Draw(UiDrawContext& context, float alpha);

protected:
    void Awake() override;
    /// Something that the layout reads from this graphic changed (its text, its sprite).
    void LayoutChanged();

private:
    Color color = Color::White();
    Color stateTint = Color::White();
    bool raycastTarget = true;
};

}  // namespace Quenvar
