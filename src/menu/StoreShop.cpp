/*
 * Holds the store's rules for the pages that show it: which rows a shop type has, when a claimed
 * row is ready again, and how a purchase runs. PurchaseItem decides by cost type whether to claim
 * at once or ask the player first, then calls the page's PurchaseSuccess. The page is expected to
 * pass that on to PurchaseSuccess here, as StoreDialog does, and only there are the price taken
 * and the goods added. Claim times and balances live in the shared player record and are changed
 * through UpdateUserData.
 */
#include "menu/StoreShop.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameCore.h"
#include "core/services/AsyncDispatcher.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameEffectMgr.h"
#include "core/services/PubMethodFormat.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/ShopConfigDataMap.h"
#include "menu/CommonSys.h"
#include "menu/IStoreTabUICallback.h"
#include "menu/MenuLinks.h"
#include "menu/Prices.h"

namespace Quenvar::Music::StoreShop {
namespace {

constexpr std::int64_t MillisecondsPerHour = 60 * 60 * 1000;

// Null while no player record is loaded; the functions here then return without changing anything.
Data::UserData* Player() {
    auto& player = Data::StaticData::Current().userData;
    return player ? &*player : nullptr;
}

bool WeakMemory() {
    return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

void PlaySound(std::string_view path) {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(path);
}

/// Marks the row's shop type as claimed now.
void Claim(const Data::ShopConfigData& item) {
    Data::UserData* player = Player();
    if (!player) return;
    // The update carries the whole map, so it starts from a copy of the current one. Sending just
    // the new entry would leave out the other shop types' claim times.
    std::map<Data::ShopType, std::int64_t> claims = player->lastBuyFree;
    claims[item.shopType] = PubMethod::NowMilliseconds();
    Data::StaticData::UpdateUserData({{"lastBuyFree", claims}});
}

/// The word for the goods in the notice, in the player's language.
std::string_view GoodsKey(Data::RewardType reward) {
    switch (reward) {
        case Data::RewardType::RewardType_Gold: return "gold";
        case Data::RewardType::RewardType_Diamon: return "diamond";
        default: return "lives";
    }
}

}  // namespace

std::vector<Data::ShopConfigData> Rows(Data::ShopType type) {
    const auto* table = Data::LocalDataManager::GetLocalDataMap<Data::ShopConfigDataMap>();
    if (!table) return {};
    std::vector<Data::ShopConfigData> rows = table->GetShopDataByType(type);
    // Rows are ordered by id, and rows with equal ids keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return rows;
}

std::optional<Data::RewardType> RewardOf(Data::ShopType type) {
    switch (type) {
        case Data::ShopType::ShopType_Gold: return Data::RewardType::RewardType_Gold;
        case Data::ShopType::ShopType_Life: return Data::RewardType::RewardType_Life;
        case Data::ShopType::ShopType_Diamon: return Data::RewardType::RewardType_Diamon;
        default: return std::nullopt;
    }
}

std::int64_t NextClaim(const Data::ShopConfigData& row, const Data::UserData& player) {
    auto claimed = player.lastBuyFree.find(row.shopType);
    // A stored time of 0 or less counts as never claimed.
    if (claimed == player.lastBuyFree.end() || claimed->second <= 0) return 0;
    // For this kind of row `costValue` is a wait in hours, not a price: 0.5 adds 1,800,000 ms and
    // 4 adds 14,400,000 ms. The claim is looked up by shop type, so claiming one row starts the
    // wait for the others of its type too.
    return claimed->second + std::int64_t(double(row.costValue) * double(MillisecondsPerHour));
}

void PurchaseItem(const Data::ShopConfigData& item, bool canPurchase, IStoreTabUICallback& page,
                  Owner owner) {
    if (!canPurchase) return;
    // The handlers below run after this call may have returned, so they hold a pointer to the page
    // and a copy of the item. `owner` guards those that are wrapped in Guard.
    IStoreTabUICallback* target = &page;
    switch (item.costType) {
        case Data::CostType::CostType_Ads:
            if (!WeakMemory()) return;
            AsyncDispatcher::Dispatcher(Guard(owner, [item, target] {
                // The claim is recorded before the page is refilled, so the redrawn row already
                // finds its new waiting time.
                Claim(item);
                target->OnStoreEventClick(item.shopType);
                target->PurchaseSuccess(item);
            }));
            return;
        case Data::CostType::CostType_Free:
            Claim(item);
            page.PurchaseSuccess(item);
            page.OnStoreEventClick(item.shopType);
            return;
        case Data::CostType::CostType_Gold:
        case Data::CostType::CostType_Diamon: {
            std::string pack = MenuLinks::Localise(item.pack_string);
            // Nothing is checked or charged before the player agrees.
            MenuLinks::OpenConfirm(
                "confirm_purchase", "confirm_purchase_item", {pack}, "confirm_no", "confirm_yes",
                Guard(owner, [item, target] {
                    // Fetched here instead of captured, so the check uses the balance at the
                    // moment of confirmation, which may have changed while the question was open.
                    Data::UserData* player = Player();
                    if (!player) return;
                    // Tests whether there is a result, not its amount: a price equal to the
                    // balance leaves 0 and still counts as paid. The result itself is not used,
                    // because PurchaseSuccess does the subtraction.
                    if (Prices::AfterPaying(*player, item.costType, item.costValue)) {
                        target->PurchaseSuccess(item);
                        return;
                    }
                    PlaySound("Sounds/buy_fail");
                    // Too little gold offers a way to the gold page, where more can be had; too
                    // few diamonds gives only a notice.
                    if (item.costType == Data::CostType::CostType_Gold) {
                        MenuLinks::OpenConfirm(
                            "purchase_failed", "not_enough_gold", {}, "confirm_ok", "confirm_buy",
                            [target] { target->OnStoreEventClick(Data::ShopType::ShopType_Gold); });
                    } else {
                        MenuLinks::OpenNotice("purchase_failed", "not_enough_diamond", {}, {});
                    }
                }));
            return;
        }
        default: return;
    }
}

// Does not check that the balance is enough; that has to be settled before the call, as
// PurchaseItem does for gold and diamonds.
void PurchaseSuccess(const Data::ShopConfigData& item) {
    Data::UserData* player = Player();
    if (!player) return;
    // The sums are made in 64 bits and brought back into range by Clamped at the end, so adding a
    // large pack cannot overflow halfway.
    std::int64_t gold = player->gold, diamon = player->diamon;
    // Computed for every cost type but subtracted only for gold and diamonds. For a row with a
    // waiting time it holds hours, and neither line below uses it.
    std::int64_t price = Prices::Whole(item.costValue);
    if (item.costType == Data::CostType::CostType_Diamon) diamon -= price;
    if (item.costType == Data::CostType::CostType_Gold) gold -= price;
    Data::UserDataChanges changes;
    switch (item.shopType) {
        case Data::ShopType::ShopType_Gold: gold += item.value; break;
        case Data::ShopType::ShopType_Life:
            changes["life"] = Data::Balances::Changed(player->life, item.value);
            break;
        case Data::ShopType::ShopType_Diamon: diamon += item.value; break;
        default: break;
    }
    // Price and goods go into one update. With 100 gold, a lives row costing 40 writes gold 60,
    // the raised lives and the unchanged diamonds together.
    changes["diamon"] = Data::Balances::Clamped(diamon);
    changes["gold"] = Data::Balances::Clamped(gold);
    Data::StaticData::UpdateUserData(changes);

    std::optional<Data::RewardType> reward = RewardOf(item.shopType);
    if (!reward) return;
    Data::RewardType type = *reward;
    // The record is already updated here, so the bars that the handler refreshes can read the new
    // amounts. The handler takes the reward type by value because it can run after this function
    // has returned.
    MenuLinks::OpenNotice("congratulation", "got_reward",
                          {fmt::format("{}", item.value), MenuLinks::Localise(GoodsKey(type))}, [type] {
                              if (CommonSys* bars = CommonSys::Instance()) bars->RefreshCommonData();
                              if (!QGameCore::Exists()) return;
                              QGameCore::GetInstance().GetEffectMgr().PlayEffect(
                                  type, Owner::Forever(), [] { PubMethod::ShowRateDialog(0); }, "effect");
                          });
}

}  // namespace Quenvar::Music::StoreShop
