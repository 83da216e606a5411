#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "data/tables/ShopConfigData.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class IStoreTabUICallback;

/// One row box of a store page, shared by the Store tab and the store dialog: the goods' icon and name,
/// and a purchase button with the price, "Free", or the wait until a row that is claimed after a wait can
/// be claimed again.
class StoreItemBoxUI : public Tracked {
public:
    /// The owning page's one countdown: the seconds left, the label to write them in, and what to do when
    /// they are up.
    using SetTimeDown = std::function<void(int totalTime, Ref<SceneObject> text, Action finish)>;

    static constexpr std::string_view ItemBackground = "Sprites/Menu/shop_item_bg";
    static constexpr std::string_view ItemBackgroundGray = "Sprites/Menu/shop_item_bg_gray";
    static constexpr std::string_view ButtonBackground = "Sprites/Menu/shop_button";
    static constexpr std::string_view ButtonBackgroundGray = "Sprites/Menu/shop_button_gray";

    StoreItemBoxUI(Ref<SceneObject> box, IStoreTabUICallback* callback, SetTimeDown setTimeDownCallback);
    StoreItemBoxUI(const StoreItemBoxUI&) = delete;

    /// Shows `row`.
    void SetData(const Data::ShopConfigData& row);
    void HideItem();

    Ref<SceneObject> Box() const { return box; }
    const std::optional<Data::ShopConfigData>& Row() const { return data; }
    bool CanPurchase() const { return canPurchase; }

private:
    void SetBackgrounds(bool gray);

    Ref<SceneObject> box;
    Ref<SceneObject> background;
    Ref<SceneObject> namePack;
    Ref<SceneObject> iconPack;
    Ref<SceneObject> purchaseBtn;
    Ref<SceneObject> purchaseBG;
    Ref<SceneObject> iconFree;
    Ref<SceneObject> iconGold;
    Ref<SceneObject> iconDiamon;
    Ref<SceneObject> wathcAdsObj;
    Ref<SceneObject> normalText;
    Ref<SceneObject> costOtherValue;
    IStoreTabUICallback* callback;
    std::optional<Data::ShopConfigData> data;
    bool canPurchase = true;
    SetTimeDown setTimeDownCallback;
};

}  // namespace Quenvar::Music
