/*
 * Keeps one video window for the whole run and ties its showing to the scroll room of the menu
 * list below it. ShowDialog builds the view, makes the room, then lets the view play; HideDialog
 * goes the other way, using the tab remembered from the last model.
 */
#include "video/VideoPlayDialog.h"

#include "core/app/QGameCore.h"
#include "menu/MainMenuSys.h"
#include "video/VideoPlayDialogUI.h"

namespace Quenvar::Music {

VideoPlayDialog& VideoPlayDialog::GetInstance() {
    static VideoPlayDialog instance;
    return instance;
}

bool VideoPlayDialog::Active() const {
    return dialogUI && dialogUI->GetActive();
}

void VideoPlayDialog::SetScrollBottom(YoutubeTabEvent tab, bool open) const {
    if (!QGameCore::Exists()) return;
    if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>()) menu->SetScrollBottom(tab, open);
}

void VideoPlayDialog::InitDialog(const std::shared_ptr<YoutubeVideoModel>& model) {
    if (!model) return;
    DialogView::Build(dialogUI, Prefab);
    // The view shows itself only later, in ShowDialog, so being active here means that the window
    // was already open.
    if (Active()) {
        _tabEvt = model->tab;
        return;
    }
    SetScrollBottom(model->tab, true);
    _tabEvt = model->tab;
}

void VideoPlayDialog::ShowDialog(const std::shared_ptr<YoutubeVideoModel>& model) {
    InitDialog(model);
    if (dialogUI && model) dialogUI->ShowDialog(model);
}

void VideoPlayDialog::HideDialog() {
    if (dialogUI) dialogUI->HideDialog();
    if (QGameCore::Exists() && QGameCore::GetInstance().CurSubSys() == ESubSys::MAINMENU_SYS)
        SetScrollBottom(_tabEvt, false);
}

void VideoPlayDialog::SetVideoRepeat(bool repeat) {
    if (Active()) dialogUI->SetVideoRepeat(repeat);
}

}  // namespace Quenvar::Music
