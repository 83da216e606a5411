#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// Keeps the canvas scaler on its object fitted to the window's shape: the window can change size at any
/// time, and a canvas fitted for a tall window would spill off a wide one. Made by
/// `PubMethod::FixResolutionCanvas`, or by <FixResolutionCanvas/> in a template.
class ScreenShapeMatch : public Component {
public:
    ScreenShapeMatch();

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    void Fit();

    Host::Size fitted;
};

}  // namespace Quenvar::Music
