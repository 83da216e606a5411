#pragma once

#include <string>
#include <vector>

#include "dialogs/DialogBase.h"
#include "dialogs/PlayBuyDialogUI.h"

namespace Quenvar::Music {

/// Asks to buy something, an album, before playing it, and shows its price. It only reports the choice;
/// the purchase is the opener's.
class PlayBuyDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/PlayDialog/PlayDialog";

    PlayBuyDialog();
    ~PlayBuyDialog() override;

    /// With `bType` and an unlock other than a purchase, only a video can unlock it (and only when that is
    /// its unlock); otherwise gold and diamond prices show beside their icon on the buy button.
    void ShowPlayBuyDialog(std::string titleKey, std::string contentKey,
                           std::vector<std::string> contentParams, bool bType,
                           Data::SongUnlockType typeUnlock, Data::CostType costType, float costValue,
                           Action yesCallback, Action noCallback);
    void HideDialog() override;
    bool IsShowing() const override;

    PlayBuyDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<PlayBuyDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
