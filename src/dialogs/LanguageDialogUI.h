#pragma once

#include <memory>
#include <vector>

#include "data/tables/Language.h"
#include "dialogs/DialogView.h"
#include "dialogs/LanguageItem.h"

namespace Quenvar::Music {

class ILanguageDialogCallBack;

/// The language panel's view: a title and one row a language under "List", the rows made from their
/// template the first time they are needed and reused afterwards.
class LanguageDialogUI : public DialogView {
public:
    static constexpr std::string_view ItemPrefab = "Prefabs/SettingSys/LanguageItem";

    LanguageDialogUI(Ref<SceneObject> root, ILanguageDialogCallBack* callback);

    /// Shows the panel with a row for each language, the one in use marked.
    void RefreshLanguageItems(const std::vector<Data::Language>& languages);

private:
    ILanguageDialogCallBack* callback;
    Ref<SceneObject> listObj;
    Ref<TextLocaliserUI> titleText;
    std::vector<std::unique_ptr<LanguageItem>> items;
};

}  // namespace Quenvar::Music
