#pragma once

#include <vector>

#include "dialogs/DialogBase.h"
#include "dialogs/ILanguageDialogCallBack.h"
#include "dialogs/LanguageDialogUI.h"

namespace Quenvar::Music {

class ISettingTabUICallback;

/// The language panel: English and Vietnamese, switched at once. The panel stays open in the new
/// language, and the menu behind it is told to read its texts again.
class LanguageDialog : public DialogBase, public ILanguageDialogCallBack {
public:
    static constexpr std::string_view Prefab = "Prefabs/SettingSys/LanguagePannel";

    LanguageDialog();
    ~LanguageDialog() override;

    /// Shows the panel; `callback` (the menu, which outlives every dialog) hears of each change.
    void ShowLanguageDialog(ISettingTabUICallback* callback);
    void HideDialog() override;
    bool IsShowing() const override;

    /// Stores the player's language, redraws the rows, then has the menu redraw.
    void ChangeLanguage(Data::Language language) override;

    LanguageDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    std::vector<Data::Language> languageLst;
    ISettingTabUICallback* callback = nullptr;
    Owned<LanguageDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
