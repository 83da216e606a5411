/*
 * Fills the list by pairing child i with language i and wrapping each pair in a fresh
 * LanguageItem, while the scene rows themselves stay for the next refresh.
 */
#include "dialogs/LanguageDialogUI.h"

#include "core/services/PreserveSetting.h"

namespace Quenvar::Music {

LanguageDialogUI::LanguageDialogUI(Ref<SceneObject> root, ILanguageDialogCallBack* callback)
    : DialogView(root), callback(callback) {
    listObj = FindObject("List");
    titleText = FindText("Title");
    OnClick("Close", [this] { Show(false); });
}

void LanguageDialogUI::RefreshLanguageItems(const std::vector<Data::Language>& languages) {
    Show(true);
    if (!listObj) return;
    int current = PreserveSetting::GetInstance().Language();
    items.clear();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // A row is made only when child i is missing: with one child and two languages, row 0 is
        // reused and row 1 made. If none can be made, the list ends there.
        if (listObj->Children().size() < i + 1 && !PubMethod::GetInstanceGObyPath(ItemPrefab, listObj)) break;
        Ref<SceneObject> row = listObj->Children()[i];
        row->SetActive(true);
        items.push_back(std::make_unique<LanguageItem>(row, callback));
        items.back()->SetData(languages[i], int(languages[i]) == current, titleText);
    }
    for (std::size_t i = languages.size(); i < listObj->Children().size(); ++i)
        listObj->Children()[i]->SetActive(false);
}

}  // namespace Quenvar::Music
