#pragma once

#include "data/tables/Language.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class ILanguageDialogCallBack;
class TextLocaliserUI;

/// One row of the language panel: the language's name in the current language, a mark on the one in
/// use, and on the others the button that chooses it.
class LanguageItem {
public:
    LanguageItem(Ref<SceneObject> row, ILanguageDialogCallBack* callback);

    /// Shows `language`, marked when `selected`, and reads the panel's title again in the current
    /// language.
    void SetData(Data::Language language, bool selected, Ref<TextLocaliserUI> titleText);

private:
    ILanguageDialogCallBack* callback;
    Data::Language language = Data::Language::English;
    Ref<SceneObject> chooseButton;
    Ref<SceneObject> selectedObj;
    Ref<TextLocaliserUI> languageText;
};

}  // namespace Quenvar::Music
