#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/UserData.h"
#include "data/tables/RewardType.h"
#include "data/tables/ShopConfigData.h"
#include "engine/scene/Ref.h"

namespace Quenvar::Music {
class IStoreTabUICallback;
}

/// What the store does, for the Store tab and the store dialog alike: which rows a page shows, buying and
/// claiming a row, and granting its goods.
namespace Quenvar::Music::StoreShop {

/// The rows of the shop table that sell `type`, lowest id first.
std::vector<Data::ShopConfigData> Rows(Data::ShopType type);
/// What a row of that shop type grants: gold, lives or diamonds; none for other types.
std::optional<Data::RewardType> RewardOf(Data::ShopType type);
/// When a row claimed after a wait can next be claimed, in Unix milliseconds. A shop type that was never
/// claimed has no claim time, and can be claimed at once.
std::int64_t NextClaim(const Data::ShopConfigData& row, const Data::UserData& player);

/// A row's purchase button on the page `page`, which lives while `owner` does. Gold and diamond rows ask
/// first and check the balance; free rows are granted at once and their page is drawn again; rows claimed
/// after a wait are claimed on the weakest devices only (no advertisement is shown), on the next pass of
/// the main-thread queue. `canPurchase` false (a row still waiting) does nothing.
void PurchaseItem(const Data::ShopConfigData& item, bool canPurchase, IStoreTabUICallback& page, Owner owner);
/// Charges the row's price and grants its goods, then tells the player so; as the notice closes the top
/// bar counts again, the reward flies, and the rate dialog may be offered.
void PurchaseSuccess(const Data::ShopConfigData& item);

}  // namespace Quenvar::Music::StoreShop
