#pragma once

#include <memory>
#include <string_view>

#include "dialogs/DialogBase.h"
#include "dialogs/OptionDialogUI.h"

namespace Quenvar::Music {

struct LibrarySongModel;
struct YoutubeVideoModel;

/// A song row's option popup. The manager holds two: one for the Library tab's rows and one for the
/// Video tab's, each with its own view, built on first use.
class OptionDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/LibrarySys/OptionPannel";

    OptionDialog();
    ~OptionDialog() override;

    /// Shows the popup for `model` at `position`; a null model only builds and places it.
    void ShowOptionDialog(std::shared_ptr<LibrarySongModel> model, Vec3 position, bool showTop);
    void ShowOptionDialog(std::shared_ptr<YoutubeVideoModel> model, Vec3 position, bool showTop);
    void HideDialog() override;
    bool IsShowing() const override;

    OptionDialogUI* View() const { return dialogUI.get(); }

private:
    void Show(std::shared_ptr<MusicBaseModel> model, Vec3 position, bool showTop);

    Owned<OptionDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
