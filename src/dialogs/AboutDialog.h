#pragma once

#include "dialogs/AboutDialogUI.h"

namespace Quenvar::Music {

/// The about page: what the game is, with a way back. It stands outside the dialog manager, with a single
/// object of its own.
class AboutDialog {
public:
    static constexpr std::string_view Prefab = "Prefabs/SettingSys/AboutPannel";

    /// The one about page of this run, made on first use.
    static AboutDialog& GetInstance();

    /// Builds the page on first use, and shows it.
    void ShowAboutDialog();
    /// Hides the page, if it was built.
    void Hide();
    /// Destroys the page; the next showing builds it again.
    void Destroy();
    bool IsShowing() const { return dialogUI && dialogUI->IsShowing(); }

    AboutDialogUI* View() const { return dialogUI.get(); }

private:
    Owned<AboutDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
