#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Quenvar {

/// Overrides the sizes that a layout group sees for its object. A negative value leaves that size to the
/// object's other components (its text, its sprite, its own group).
class LayoutElement : public Component, public LayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    void SetMinWidth(float value) { Set(minWidth, value); }
    void SetMinHeight(float value) { Set(minHeight, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    void SetPriority(int value);

    float MinSize(RectTransform::Axis axis) const override;
    float PreferredSize(RectTransform::Axis axis) const override;
    float FlexibleSize(RectTransform::Axis axis) const override;
    int LayoutPriority() const override { return priority; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int priority = 1;
};

}  // namespace Quenvar
