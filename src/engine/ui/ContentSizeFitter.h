#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Quenvar {

/// Sizes its own object to what its content asks: the minimum or preferred size of its layout group,
/// text or image, along each axis that is not left alone. A scroll view's content uses one to grow with
/// its rows.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    void SetHorizontalFit(Fit value);
    void SetVerticalFit(Fit value);

    void SetLayout(RectTransform::Axis axis) override;
    bool ControlsChildren() const override { return false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Fit fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace Quenvar
