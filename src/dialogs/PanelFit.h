#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// Keeps a dialog's panel inside the screen with a margin all round: on a screen too narrow or too short
/// for it (the tallest phones, at the dialogs' canvas match), it scales the object it sits on, which holds
/// the panel, down about the screen's middle; elsewhere it leaves it at its size.
///
///     <Object name="Fit"><RectTransform fill="true"/><PanelFit panel="Popup" margin="24"/>
///       <Object name="Popup"> ... </Object>
///     </Object>
class PanelFit : public Component {
public:
    PanelFit();
    void SetPanel(std::string name, float margin);
    float Scale() const { return scale; }

protected:
    void Update(float deltaTime) override;

private:
    std::string panelName = "Popup";
    float margin = 24;
    Ref<SceneObject> panel;
    float scale = 1;
};

}  // namespace Quenvar::Music
