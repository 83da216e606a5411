#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/ShopConfigData.h"
#include "engine/scene/SceneObject.h"
#include "menu/StoreItemBoxUI.h"

namespace Quenvar::Music {

class IStoreTabUICallback;

/// A store page: a button and a banner per kind of goods, and a box per row of the kind shown. The Store
/// tab is one, over its root in the menu; the store dialog shows another over its panel. A page has one
/// countdown, for the row that waits for its next free claim; a later one replaces it.
class StoreTabUI : public Tracked {
public:
    /// Where a page's parts are, by name.
    struct Names {
        /// The object whose children "ShopItem0", "ShopItem1", … are the row boxes.
        std::string container;
        /// The page buttons, and the banners, of each kind of goods, in page order.
        std::vector<std::pair<Data::ShopType, std::string>> buttons;
        std::vector<std::pair<Data::ShopType, std::string>> banners;
        /// More rows than boxes get new boxes from this template.
        std::string rowPrefab;
    };
    /// The Store tab's and the store dialog's names.
    static Names TabNames();
    static Names DialogNames();

    static constexpr std::string_view RowPrefab = "Prefabs/MainMenuSys/ShopItem";

    StoreTabUI(Ref<SceneObject> rootObj, IStoreTabUICallback* callback, Names names = TabNames());
    StoreTabUI(const StoreTabUI&) = delete;
    ~StoreTabUI() override;

    void Show(bool open);
    /// Shows the page of `type` with `rows`, each in a box of its own.
    void RefreshStoreTab(const std::vector<Data::ShopConfigData>& rows, Data::ShopType type);
    /// Counts `totalTime` seconds down in `text` as "hh:mm:ss" once a second, then runs `finish`; at once
    /// when there is no time left. Stops the page's earlier countdown.
    void SetTimeDown(int totalTime, Ref<SceneObject> text, Action finish);
    void StopCountdown();
    /// Stops the countdown and destroys the page's objects.
    void Destroy();

    Data::ShopType CurrentShopType() const { return currentShopType; }
    const std::vector<std::unique_ptr<StoreItemBoxUI>>& Items() const { return itemList; }
    Ref<SceneObject> Root() const { return rootObj; }

    /// "05h:03:09": hours, minutes and seconds, each of two digits at least.
    static std::string FormatWait(int seconds);

private:
    void AddBox(Ref<SceneObject> box);

    Ref<SceneObject> rootObj;
    Ref<SceneObject> container;
    IStoreTabUICallback* callback;
    Names names;
    std::vector<std::unique_ptr<StoreItemBoxUI>> itemList;
    std::vector<Ref<SceneObject>> btnList;
    std::vector<Ref<SceneObject>> bannerList;
    int timerID = -1;
    Data::ShopType currentShopType = Data::ShopType::ShopType_Gold;
};

}  // namespace Quenvar::Music
