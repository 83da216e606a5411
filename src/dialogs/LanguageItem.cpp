/*
 * Binds one scene row to a language: the constructor finds its parts and wires the button, SetData
 * fills them in, and a tap hands the language to the callback.
 */
#include "dialogs/LanguageItem.h"

#include <fmt/format.h>

#include "core/services/QGCommonFunc.h"
#include "core/widgets/TextLocaliserUI.h"
#include "dialogs/ILanguageDialogCallBack.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music {

LanguageItem::LanguageItem(Ref<SceneObject> row, ILanguageDialogCallBack* callback) : callback(callback) {
    chooseButton = QGCommonFunc::GetGameObjectByName(row, "Choose");
    selectedObj = QGCommonFunc::GetGameObjectByName(row, "Selected");
    if (auto label = QGCommonFunc::GetComponentByName<Label>(row, "LanguageLabel"))
        languageText = QGCommonFunc::AddSingleComponent<TextLocaliserUI>(label->ObjectRef());
    // Bound again by every new wrapper of the row; the earlier binding goes.
    if (chooseButton)
        QGCommonFunc::AddButtonMsg(chooseButton, true, [this] {
            // The language goes by value: the dialog's redraw clears the view's items, this one
            // among them, so nothing here may be read after the call.
            if (this->callback) this->callback->ChangeLanguage(this->language);
        });
}

void LanguageItem::SetData(Data::Language value, bool selected, Ref<TextLocaliserUI> titleText) {
    language = value;
    if (languageText) languageText->SetKey(fmt::format("language_{}", int(value)));
    if (titleText) titleText->Reload();
    if (selectedObj) selectedObj->SetActive(selected);
    if (chooseButton) chooseButton->SetActive(!selected);
}

}  // namespace Quenvar::Music
