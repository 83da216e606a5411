/*
 * Shows one shop row in a box of a store page and passes presses on its button to the page's
 * callback. SetData first brings the box back to a neutral state, then turns on the parts that the
 * row's cost type needs. For a row still in its waiting time it hands the label and a finishing
 * step to the page's countdown, because the box keeps no timer of its own. The copied row and
 * `canPurchase` are what the button later reports.
 */
#include "menu/StoreItemBoxUI.h"

#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "data/StaticData.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IStoreTabUICallback.h"
#include "menu/MenuLinks.h"
#include "menu/Prices.h"
#include "menu/StoreShop.h"

namespace Quenvar::Music {
namespace {

constexpr float SpritePixelsPerUnit = 200;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(const Ref<SceneObject>& object, std::string_view path) {
    if (!object) return;
    if (auto image = object->Get<UiImage>()) image->SetSprite(Sprites::Load(path, SpritePixelsPerUnit));
}

}  // namespace

StoreItemBoxUI::StoreItemBoxUI(Ref<SceneObject> box, IStoreTabUICallback* callback,
                               SetTimeDown setTimeDownCallback)
    : box(box), callback(callback), setTimeDownCallback(std::move(setTimeDownCallback)) {
    // The member is named through `this->` because plain `box` would mean the constructor's
    // parameter, which the lambda does not capture.
    auto find = [this](std::string_view name) { return QGCommonFunc::GetGameObjectByName(this->box, name); };
    // The box's own image is its background, and the purchase button's image is likewise
    // `purchaseBG`, so SetBackgrounds repaints these two objects directly.
    background = box;
    namePack = find("NamePack");
    iconPack = find("IconPack");
    purchaseBtn = find("PurchaseButton");
    purchaseBG = purchaseBtn;
    // Searches below the purchase button only, so parts of the same name elsewhere in the box are
    // not picked up.
    auto under = [this](std::string_view name) {
        return QGCommonFunc::GetGameObjectByName(purchaseBtn, name);
    };
    iconFree = under("IconFree");
    iconGold = under("IconPrize_gold");
    iconDiamon = under("IconPrize_diamond");
    wathcAdsObj = under("WatchAds");
    normalText = under("NormalText");
    costOtherValue = under("CostOtherValue");
    // Attached once, although the box may show many rows: the handler reads `data` and
    // `canPurchase` at the press. Before the first SetData there is no row and a press does
    // nothing.
    MenuLinks::AddButtonMsg(purchaseBtn, Guard(this, [this] {
                                if (this->callback && data) this->callback->PurchaseItem(*data, canPurchase);
                            }));
}

void StoreItemBoxUI::SetBackgrounds(bool gray) {
    SetSprite(background, gray ? ItemBackgroundGray : ItemBackground);
    SetSprite(purchaseBG, gray ? ButtonBackgroundGray : ButtonBackground);
}

void StoreItemBoxUI::SetData(const Data::ShopConfigData& row) {
    SetActive(box, true);
    // A copy, so the press handler does not depend on the caller's list of rows staying alive.
    data = row;
    canPurchase = true;
    MenuLinks::SetKey(namePack, row.name);

    std::optional<Data::RewardType> reward = StoreShop::RewardOf(row.shopType);
    // A shop type without a reward has no icon to load, so the icon is hidden instead of keeping
    // the previous row's.
    SetActive(iconPack, reward.has_value());
    if (reward && iconPack)
        if (auto image = iconPack->Get<UiImage>()) image->SetSprite(PubMethod::GetRewardIcon(*reward));

    auto button = purchaseBtn ? purchaseBtn->Get<Button>() : Ref<Button>();
    // An earlier row in its waiting time may have disabled the button.
    if (button) button->SetInteractable(true);
    // Every cost part goes off before the switch turns some on. Otherwise a box that showed a gold
    // price and now shows a diamond price would display both icons.
    for (auto* part : {&iconFree, &iconGold, &iconDiamon, &wathcAdsObj, &normalText, &costOtherValue})
        SetActive(*part, false);

    switch (row.costType) {
        case Data::CostType::CostType_Ads: {
            std::int64_t now = PubMethod::NowMilliseconds();
            std::int64_t next = StoreShop::NextClaim(row, *Data::StaticData::Current().userData);
            // Both times are in milliseconds. A row never claimed has a next time of 0, so it is
            // ready at once, and so is a row whose time is exactly now.
            if (now < next) {
                if (button) button->SetInteractable(false);
                SetBackgrounds(true);
                SetActive(normalText, true);
                MenuLinks::SetKey(normalText, "");
                canPurchase = false;
                // The countdown takes whole seconds and the division drops the rest: 90,500 ms
                // left starts it at 90. The finishing step captures `this`, hence the Guard.
                if (setTimeDownCallback)
                    setTimeDownCallback(int((next - now) / 1000), normalText, Guard(this, [this] {
                                            SetBackgrounds(false);
                                            SetActive(wathcAdsObj, true);
                                            SetActive(normalText, false);
                                        }));
            } else {
                SetBackgrounds(false);
                SetActive(wathcAdsObj, true);
            }
            break;
        }
        case Data::CostType::CostType_Free:
            // No wait: the row can be claimed again at once, and the page's countdown has nothing to do.
            if (setTimeDownCallback)
                setTimeDownCallback(0, normalText, Guard(this, [this] { SetBackgrounds(false); }));
            SetActive(iconFree, true);
            SetActive(normalText, true);
            MenuLinks::SetKey(normalText, "store_free");
            break;
        case Data::CostType::CostType_Gold:
        case Data::CostType::CostType_Diamon:
            SetBackgrounds(false);
            SetActive(row.costType == Data::CostType::CostType_Gold ? iconGold : iconDiamon, true);
            SetActive(costOtherValue, true);
            // Uses the same rounding as the charge, so a table price of 4.6 is shown, and paid, as
            // 5.
            if (costOtherValue)
                if (auto label = costOtherValue->Get<Label>()) label->SetText(Prices::Text(row.costValue));
            break;
        default: SetBackgrounds(false); break;
    }
}

// Only the box's visibility changes; the row stays stored, and the next SetData shows the box
// again.
void StoreItemBoxUI::HideItem() {
    SetActive(box, false);
}

}  // namespace Quenvar::Music
