/*
 * Opens the store page as a dialog and serves as that page's callback. A press on a row arrives in
 * PurchaseItem and goes on to StoreShop, which reports back through OnStoreEventClick and
 * PurchaseSuccess. OnStoreEventClick fills the page that ShowStoreDialog had Bind create; without
 * one it does nothing.
 */
#include "menu/StoreDialog.h"

#include "core/app/QGameCore.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuTab.h"
#include "menu/StoreShop.h"

namespace Quenvar::Music {

StoreDialog::StoreDialog() = default;
StoreDialog::~StoreDialog() = default;

void StoreDialog::ShowStoreDialog(Data::ShopType type) {
    DialogView::Build(dialogUI, Prefab);
    if (!dialogUI) return;
    // Bind ignores repeated calls, so a view that is shown again keeps its first page and close
    // handler.
    dialogUI->Bind(this, [this] {
        // The menu hears of the closing first, as the back key has it.
        if (QGameCore::Exists())
            if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
                menu->ToMainMenuTab(MainMenuTab::StoreTab, ClosingPage);
        HideDialog();
    });
    dialogUI->Show(true);
    // Comes after Bind, because rows can only be filled once the page exists.
    OnStoreEventClick(type);
}

void StoreDialog::HideDialog() {
    DialogBase::HideDialog();
    if (dialogUI) dialogUI->Hide();
}

bool StoreDialog::IsShowing() const {
    return dialogUI && dialogUI->IsShowing();
}

void StoreDialog::OnStoreEventClick(Data::ShopType type) {
    if (dialogUI && dialogUI->Page()) dialogUI->Page()->RefreshStoreTab(StoreShop::Rows(type), type);
}

void StoreDialog::PurchaseItem(const Data::ShopConfigData& item, bool canPurchase) {
    StoreShop::PurchaseItem(item, canPurchase, *this, dialogUI.get());
}

void StoreDialog::PurchaseSuccess(const Data::ShopConfigData& item) {
    StoreShop::PurchaseSuccess(item);
}

}  // namespace Quenvar::Music
