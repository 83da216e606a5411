#pragma once

#include "dialogs/DialogView.h"

namespace Quenvar::Music {

/// The about page's view: a static page whose "Back" button hides it.
class AboutDialogUI : public DialogView {
public:
    explicit AboutDialogUI(Ref<SceneObject> root);

    /// Hides the page, if it exists.
    void Hide();
    /// Destroys the page's objects.
    void Destroy();
};

}  // namespace Quenvar::Music
