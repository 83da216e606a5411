/*
 * Holds the languages on offer and carries a row's choice through to the stored setting, the
 * panel's rows and the menu.
 */
#include "dialogs/LanguageDialog.h"

#include "core/services/PreserveSetting.h"
#include "menu/ISettingTabUICallback.h"

namespace Quenvar::Music {

LanguageDialog::LanguageDialog() : languageLst{Data::Language::English, Data::Language::Viet} {}
LanguageDialog::~LanguageDialog() = default;

void LanguageDialog::InitDialog() {
    DialogView::Build(dialogUI, Prefab, this);
}

void LanguageDialog::ShowLanguageDialog(ISettingTabUICallback* settingCallback) {
    callback = settingCallback;
    InitDialog();
    if (dialogUI) dialogUI->RefreshLanguageItems(languageLst);
}

void LanguageDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool LanguageDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

// The setting is stored first because the rows read it back to decide which is marked; the menu
// hears last, and only when a callback was given.
void LanguageDialog::ChangeLanguage(Data::Language language) {
    PreserveSetting::GetInstance().SetLanguage(int(language));
    if (dialogUI) dialogUI->RefreshLanguageItems(languageLst);
    if (callback) callback->RefreshGameLanguage();
}

}  // namespace Quenvar::Music
