/*
 * Brings the two public overloads, for library and video rows, together in one private Show on
 * their common base model, so the view takes a single pointer type and finds out the row's kind
 * itself.
 */
#include "dialogs/OptionDialog.h"

#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {

OptionDialog::OptionDialog() = default;
OptionDialog::~OptionDialog() = default;

void OptionDialog::Show(std::shared_ptr<MusicBaseModel> model, Vec3 position, bool showTop) {
    DialogView::Build(dialogUI, Prefab);
    if (dialogUI) dialogUI->Show(std::move(model), position, showTop);
}

void OptionDialog::ShowOptionDialog(std::shared_ptr<LibrarySongModel> model, Vec3 position, bool showTop) {
    Show(std::move(model), position, showTop);
}

void OptionDialog::ShowOptionDialog(std::shared_ptr<YoutubeVideoModel> model, Vec3 position, bool showTop) {
    Show(std::move(model), position, showTop);
}

void OptionDialog::HideDialog() {
    DialogBase::HideDialog();
    // Uses the view's own HideDialog rather than its plain Show(false), because that also lets go
    // of the video row's model.
    if (dialogUI) dialogUI->HideDialog();
}

bool OptionDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

}  // namespace Quenvar::Music
