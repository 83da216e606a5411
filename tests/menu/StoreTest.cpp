#include <fmt/format.h>

#include "core/services/PubMethodFormat.h"
#include "dialogs/GameDialogMgr.h"
#include "menu/StoreDialog.h"
#include "menu/StoreShop.h"
#include "menu/StoreTabUI.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

class Store : public TabsGame {
protected:
    /// The store's page: the Store tab where it is one, else the dialog's.
    StoreTabUI& Page(bool weakMemory) {
        if (weakMemory) return *Menu().View()->Store();
        auto* dialog = GameDialogMgr::GetInstance().GetInstanceDialog<StoreDialog>(DialogType::StoreDialog);
        return *dialog->View()->Page();
    }
};

TEST_F(Store, ARowOfGoldIsBoughtWithDiamondsOnTheTabAndInTheDialog) {
    struct Shape {
        const char* megabytes;
        const char* open;
        const char* root;
    };
    for (Shape shape :
         {Shape{"1024", "tap StoreButton", "StoreTab"}, Shape{"", "tap AddGoldButton", "ShopPannel"}}) {
        SCOPED_TRACE(shape.root);
        Open({"", shape.megabytes, {}});
        Run(shape.open);
        Run("wait 1");
        EXPECT_TRUE(Shows(fmt::format("{}/GoldButton/Select", shape.root)));
        // The page shows the table's gold rows, lowest id first.
        std::vector<Data::ShopConfigData> rows = StoreShop::Rows(Data::ShopType::ShopType_Gold);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(Text(fmt::format("{}/ShopItem0/NamePack", shape.root)), Shown(rows[0].name.c_str()));
        EXPECT_EQ(Text(fmt::format("{}/ShopItem1/CostOtherValue", shape.root)),
                  fmt::format("{}", int(rows[1].costValue)));

        // The same storage serves both shapes: the player starts each with diamonds to spend. They rated
        // the game already, so no request for stars follows a purchase.
        Player().diamon = 100;
        Player().rateValue = 5;
        int gold = Player().gold, diamonds = Player().diamon;
        Run(fmt::format("tap {}/ShopItem0/PurchaseButton", shape.root));
        Pause();
        EXPECT_EQ(Text("ConfirmDialog/Content"),
                  Shown("confirm_purchase_item", {Shown(rows[0].pack_string.c_str())}));
        Run("tap ConfirmDialog/YesButton");
        Pause();
        EXPECT_EQ(Player().gold, gold + rows[0].value);
        EXPECT_EQ(Player().diamon, diamonds - int(rows[0].costValue));
        EXPECT_EQ(Text("CongratulationPopup/Discription"),
                  Shown("got_reward", {std::to_string(rows[0].value), Shown("gold")}));
        // The top bar counts the goods once the notice is closed.
        Run("tap OKButton");
        Pause();
        EXPECT_EQ(Text("TopPanel/GoldValue"), PubMethod::FormatCurrency(Player().gold, "."));
        // The coins fly to the top bar meanwhile, and are gone once their time is up.
        EXPECT_TRUE(Shows("CollectGoldEff/Eff/Icon0"));
        Run("wait 1.5");
        EXPECT_FALSE(Shows("CollectGoldEff/Eff"));

        // Short of diamonds, nothing changes.
        Player().diamon = 0;
        Run(fmt::format("tap {}/ShopItem0/PurchaseButton", shape.root));
        Pause();
        Run("tap ConfirmDialog/YesButton");
        Pause();
        EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("not_enough_diamond"));
        EXPECT_EQ(Player().gold, gold + rows[0].value);
        driver.reset();
    }
}

TEST_F(Store, AClaimAfterAWaitGreysItsRowAndCountsTheWaitDown) {
    Open({"", "1024", {}});
    Run("tap StoreButton");
    Run("wait 1");
    StoreTabUI& page = Page(true);
    // A kind of goods that was never claimed has no claim time at all: its row can be claimed at once.
    Data::ShopConfigData row;
    row.id = 90;
    row.shopType = Data::ShopType::ShopType_Gold;
    row.name = "shop_gold_1";
    row.value = 50;
    row.costType = Data::CostType::CostType_Ads;
    row.costValue = 2;
    Player().lastBuyFree.clear();
    Player().diamon = 7;
    page.RefreshStoreTab({row}, Data::ShopType::ShopType_Gold);
    Run("wait 0.1");
    ASSERT_TRUE(page.Items()[0]->CanPurchase());
    EXPECT_TRUE(Shows("StoreTab/ShopItem0/WatchAds"));

    int gold = Player().gold;
    Menu().PurchaseItem(row, true);
    Run("wait 0.1");
    EXPECT_EQ(Player().gold, gold + row.value);
    EXPECT_EQ(Player().diamon, 7);
    ASSERT_TRUE(Player().lastBuyFree.contains(Data::ShopType::ShopType_Gold));
    // The page is drawn again from the table, which has no such row; drawn with it, it waits two hours.
    page.RefreshStoreTab({row}, Data::ShopType::ShopType_Gold);
    Run("wait 1.5");
    EXPECT_FALSE(page.Items()[0]->CanPurchase());
    std::string wait = Text("StoreTab/ShopItem0/NormalText");
    // The wait follows the wall clock, which a loaded machine may carry on a few seconds meanwhile.
    EXPECT_TRUE(wait.starts_with("01h:59:")) << wait;
}

TEST_F(Store, APageWithMoreRowsThanBoxesGrowsBoxesAndHidesThemAgain) {
    Open({"", "1024", {}});
    Run("tap StoreButton");
    Run("wait 1");
    StoreTabUI& page = Page(true);
    std::vector<Data::ShopConfigData> rows = StoreShop::Rows(Data::ShopType::ShopType_Gold);
    std::size_t boxes = page.Items().size();
    std::vector<Data::ShopConfigData> many;
    while (many.size() < boxes + 3) many.push_back(rows[many.size() % rows.size()]);
    page.RefreshStoreTab(many, Data::ShopType::ShopType_Gold);
    ASSERT_EQ(page.Items().size(), many.size());
    for (auto& box : page.Items()) EXPECT_TRUE(box->Box()->ActiveSelf());
    Run("tap LivesButton");
    Run("wait 0.3");
    std::size_t lives = StoreShop::Rows(Data::ShopType::ShopType_Life).size();
    for (std::size_t i = 0; i < page.Items().size(); ++i)
        EXPECT_EQ(page.Items()[i]->Box()->ActiveSelf(), i < lives) << i;
}

TEST(StoreWait, ShowsHoursMinutesAndSecondsOfTwoDigitsAtLeast) {
    struct Case {
        int seconds;
        const char* shown;
    };
    for (Case c : {Case{5 * 3600 + 3 * 60 + 9, "05h:03:09"}, Case{10 * 3600, "10h:00:00"},
                   Case{100 * 3600, "100h:00:00"}, Case{59, "00h:00:59"}})
        EXPECT_EQ(StoreTabUI::FormatWait(c.seconds), c.shown);
}

}  // namespace
}  // namespace Quenvar::Music
