#pragma once

#include "dialogs/BuyLifeDialogUI.h"
#include "dialogs/DialogBase.h"

namespace Quenvar::Music {

/// Offers a player without lives for a restart some lives for gold, or the store. It only reports the
/// choice; the opener runs the purchase, through `PurchaseLives`.
class BuyLifeDialog : public DialogBase {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/BuyLifeDialog/BuyLifeDialog";

    BuyLifeDialog();
    ~BuyLifeDialog() override;

    /// The gold the offer costs, and the lives it brings.
    static int Price();
    static int Lives();
    /// The offer's purchase: takes the price from the player's gold and adds the lives, in memory, with
    /// the life clock following. Refused (false, nothing changed) without a player or with too little
    /// gold, so a second press cannot buy on credit.
    static bool PurchaseLives();

    void ShowBuyLifeDialog(Action yesCallback, Action noCallback);
    void HideDialog() override;
    bool IsShowing() const override;

    BuyLifeDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();

    Owned<BuyLifeDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
