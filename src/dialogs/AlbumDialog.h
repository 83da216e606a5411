#pragma once

#include <memory>

#include "dialogs/AlbumDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

class IMusicTabUICallback;
struct AlbumItemModel;

/// One album of the song tables: its banner, title and price, and its songs to preview. Its purchase
/// button hands the album to the Music tab's callback.
class AlbumDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/AlbumDialog/AlbumDialog";

    AlbumDialog();
    ~AlbumDialog() override;

    /// Builds the view on first use, with the model's callback, and shows the model's album.
    void ShowAlbumDialog(std::shared_ptr<AlbumItemModel> model);
    void HideDialog() override;
    bool IsShowing() const override;

    AlbumDialogUI* View() const { return dialogUI.get(); }

private:
    Owned<AlbumDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
