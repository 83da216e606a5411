/*
 * Opens an album from its model, whose callback is handed over when the view is built; a null
 * model changes nothing, and hiding before any showing skips the absent view.
 */
#include "dialogs/AlbumDialog.h"

#include "menu/lists/AlbumItemModel.h"

namespace Quenvar::Music {

AlbumDialog::AlbumDialog() = default;
AlbumDialog::~AlbumDialog() = default;

void AlbumDialog::ShowAlbumDialog(std::shared_ptr<AlbumItemModel> model) {
    if (!model) return;
    DialogView::Build(dialogUI, Prefab, model->callback);
    if (dialogUI) dialogUI->SetUpDialog(std::move(model));
}

void AlbumDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Show(false);
}

bool AlbumDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
