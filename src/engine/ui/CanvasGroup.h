#pragma once

#include "engine/anim/Faded.h"
#include "engine/scene/Component.h"

namespace Quenvar {

/// Settings for a whole subtree of the interface: its opacity (multiplied into everything drawn below),
/// whether its controls react, and whether it takes pointers at all. A dialog fades and locks its
/// buttons through one of these, and panel fades and keyframe alpha act on it as on any `Faded`.
class CanvasGroup : public Component, public Faded {
public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Stops the walk up at this group: groups above it do not apply below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// Whether the controls of `object` may react, as the live groups on it and above it allow.
    static bool AllowsInteraction(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Quenvar
