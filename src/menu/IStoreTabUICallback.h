#pragma once

#include "data/tables/ShopConfigData.h"
#include "data/tables/ShopType.h"

namespace Quenvar::Music {

/// What a store page and its row boxes ask of their owner: the menu screen for the Store tab, the store
/// dialog for its own page.
class IStoreTabUICallback {
public:
    virtual ~IStoreTabUICallback() = default;

    /// Shows the page of that shop type.
    virtual void OnStoreEventClick(Data::ShopType type) = 0;
    /// A row's purchase button; `canPurchase` is false while the row waits for its next free claim.
    virtual void PurchaseItem(const Data::ShopConfigData& item, bool canPurchase) = 0;
    /// Charges the row's price and grants its goods.
    virtual void PurchaseSuccess(const Data::ShopConfigData& item) = 0;
};

}  // namespace Quenvar::Music
