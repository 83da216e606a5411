#pragma once

#include "core/services/SettingTabUIEvent.h"

namespace Quenvar::Music {

/// What the Setting tab, and the dialogs it opens, ask of the menu screen that implements it.
class ISettingTabUICallback {
public:
    virtual ~ISettingTabUICallback() = default;
    /// The menu's and the bars' texts read again in the language just chosen.
    virtual void RefreshGameLanguage() = 0;
    /// One of the tab's link buttons: rating opens the rate dialog, the others their pages.
    virtual void OnButtonClick(SettingTabUIEvent evt) = 0;
};

}  // namespace Quenvar::Music
