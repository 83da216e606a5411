/*
 * Draws the header of a player level from its model and hands a purchase tap to that model's
 * callback. The tap handler looks up the held model when it runs, so it follows the row as it is
 * reused.
 */
#include "menu/lists/LevelLabelViewHolder.h"

#include <fmt/format.h>

#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/PurchaseLevelConfigDataMap.h"
#include "engine/ui/Label.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {

void LevelLabelViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    purchaseBtn = Find("LevelPurchaseButton");
    price = purchaseBtn ? purchaseBtn->Find("Text") : nullptr;
    levelText = Find("LevelText");
    iconGold = Find("IconCurrencyGold");
    iconDiamond = Find("IconCurrencyDiamond");
    MenuLinks::AddButtonMsg(purchaseBtn, Guard(this, [this] {
                                if (levelLabelModel && levelLabelModel->callback)
                                    levelLabelModel->callback->PurchaseLevel(levelLabelModel);
                            }));
}

void LevelLabelViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    // Assigned before the check, so a model of another type clears the old one and later taps do
    // nothing.
    levelLabelModel = ModelAs<LevelLabelModel>(model);
    if (!levelLabelModel) return;
    SetActive(purchaseBtn, false);
    const auto& player = Data::StaticData::Current().userData;
    bool reached = player && player->level >= levelLabelModel->level;
    // The price is looked up for levels neither bought nor reached: a level 5 header does so for a
    // player at 3, not at 5. Missing player data counts as not reached. Without a price row, the
    // label and icons keep their content.
    if (!levelLabelModel->purchased && !reached) {
        const auto* prices = Data::LocalDataManager::GetLocalDataMap<Data::PurchaseLevelConfigDataMap>();
        if (const Data::PurchaseLevelConfigData* row =
                prices ? prices->GetDataByLevel(levelLabelModel->level) : nullptr) {
            if (price)
                if (auto label = price->Get<Label>()) label->SetText(fmt::format("{}", row->costValue));
            SetActive(iconGold, row->costType == Data::CostType::CostType_Gold);
            SetActive(iconDiamond, row->costType == Data::CostType::CostType_Diamon);
        }
    }
    if (updateAll)
        MenuLinks::SetKey(levelText, "music_level_label", {fmt::format("{}", levelLabelModel->level)});
}

}  // namespace Quenvar::Music
