#pragma once

#include "core/services/SettingTabUIEvent.h"

namespace Quenvar::Music {

/// What the Setting tab, and the language dialog after a change, ask of the menu screen.
class ISettingTabUICallback {
public:
    virtual ~ISettingTabUICallback() = default;

    /// Every shown text of the menu and the common bars reads itself again in the language now set.
    virtual void RefreshGameLanguage() = 0;
    /// The rate dialog, or the page behind one of the tab's links.
    virtual void OnButtonClick(SettingTabUIEvent evt) = 0;
};

}  // namespace Quenvar::Music
