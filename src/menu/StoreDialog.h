#pragma once

#include <string_view>

#include "data/tables/ShopType.h"
#include "dialogs/DialogBase.h"
#include "menu/IStoreTabUICallback.h"
#include "menu/StoreDialogUI.h"

namespace Quenvar::Music {

/// The store where it is a dialog rather than a tab of the menu: the same page of gold, lives and
/// diamonds as the Store tab, and the same purchases.
class StoreDialog : public DialogBase, public IStoreTabUICallback {
public:
    static constexpr std::string_view Prefab = "Prefabs/StoreSys/ShopPannel";
    /// The Store-tab page number that tells the menu the dialog closes, and changes nothing there.
    static constexpr int ClosingPage = 6;

    StoreDialog();
    ~StoreDialog() override;

    /// Shows the dialog on the page of `type`.
    void ShowStoreDialog(Data::ShopType type);
    void HideDialog() override;
    bool IsShowing() const override;

    void OnStoreEventClick(Data::ShopType type) override;
    void PurchaseItem(const Data::ShopConfigData& item, bool canPurchase) override;
    void PurchaseSuccess(const Data::ShopConfigData& item) override;

    StoreDialogUI* View() const { return dialogUI.get(); }

private:
    Owned<StoreDialogUI> dialogUI;
};

}  // namespace Quenvar::Music
