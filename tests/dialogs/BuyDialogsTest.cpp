/*
 * Covers the two offers that spend the player's currency or a video: lives for gold, and a single
 * item for a price or an ad. Opening an offer hands it the actions its buttons run, and the tests
 * record which ran and whether the offer still showed. The life offer stays open and leaves the
 * payment to a separate static call on the shared player data, while the item offer hides before
 * its action runs.
 */
#include "DialogFixture.h"
#include "core/services/Constant.h"
#include "data/StaticData.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/PlayBuyDialog.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

using Data::CostType;
using Data::SongUnlockType;

class BuyLives : public Dialogs {
protected:
    BuyLifeDialog& offer = Dialog<BuyLifeDialog>(DialogType::BuyLifeDialog);

    // The player lives in shared static data, so it is cleared here rather than left for the next
    // test.
    ~BuyLives() override { Data::StaticData::Current().userData.reset(); }

    // Each call replaces the player, so use only the reference returned by the latest call.
    Data::UserData& Player(int gold, int life) {
        auto& player = Data::StaticData::Current().userData.emplace();
        player.gold = gold;
        player.life = life;
        // Any value but zero will do: the check for 0 after filling up the lives then shows that
        // the purchase cleared it.
        player.changeLifeTime = 12345;
        return player;
    }
};

TEST_F(BuyLives, OffersTwoLivesForTwoHundredGoldAndLeavesTheChoiceToItsOpener) {
    std::vector<std::string> ran;
    dialogs.OpenBuyLifeDialog([&ran] { ran.push_back("buy"); }, [&ran] { ran.push_back("store"); });
    EXPECT_EQ(Text(offer.View(), "GoldCost"), "200");
    EXPECT_EQ(Text(offer.View(), "LifeCount"), "/2");

    // Both buttons are pressed in one showing, which works only because neither of them hides the
    // offer.
    TapButton(offer.View(), "BuyLifeButton");
    TapButton(offer.View(), "StoreButton");
    EXPECT_EQ(ran, (std::vector<std::string>{"buy", "store"}));
    EXPECT_TRUE(offer.IsShowing()) << "the offer stays until its opener moves on";

    TapButton(offer.View(), "ButtonClose");
    EXPECT_FALSE(offer.IsShowing());
    dialogs.OpenBuyLifeDialog([&ran] { ran.push_back("buy"); }, [&ran] { ran.push_back("store"); });
    RunFor(0.3);
    dialogs.HandleBack();
    EXPECT_FALSE(offer.IsShowing());
    EXPECT_EQ(ran.size(), 2u) << "closing runs nothing";
}

TEST_F(BuyLives, ThePurchaseTakesThePriceAndGrantsTheLivesExactly) {
    // One purchase takes 250 - 200 = 50 gold and 0 + 2 = 2 lives; the remaining 50 cannot pay for
    // another.
    Data::UserData& player = Player(250, 0);
    ASSERT_TRUE(BuyLifeDialog::PurchaseLives());
    EXPECT_EQ(player.gold, 50);
    EXPECT_EQ(player.life, 2);

    // A second press with too little gold left buys nothing.
    EXPECT_FALSE(BuyLifeDialog::PurchaseLives());
    EXPECT_EQ(player.gold, 50);
    EXPECT_EQ(player.life, 2);

    // Both limits are met exactly: 200 gold is just enough and leaves 0, and the two lives land on
    // MAX_LIFE without passing it.
    Data::UserData& rich = Player(200, Constant::MAX_LIFE - 2);
    ASSERT_TRUE(BuyLifeDialog::PurchaseLives());
    EXPECT_EQ(rich.gold, 0);
    EXPECT_EQ(rich.life, Constant::MAX_LIFE);
    EXPECT_EQ(rich.changeLifeTime, 0) << "full lives stop the life clock";

    // With no player at all the purchase reports failure instead of needing one to be present.
    Data::StaticData::Current().userData.reset();
    EXPECT_FALSE(BuyLifeDialog::PurchaseLives());
}

class PlayBuy : public Dialogs {
protected:
    PlayBuyDialog& offer = Dialog<PlayBuyDialog>(DialogType::PlayBuyDialog);

    // The no-action fails the test if it ever runs, so each test that opens its offer here also
    // checks that no button reaches it.
    void Offer(bool bType, SongUnlockType unlock, CostType cost, float price, Action yes) {
        dialogs.OpenPlayBuyDialog("confirm_purchase", "confirm_purchase_item", {"Night Music"}, bType, unlock,
                                  cost, price, std::move(yes),
                                  [] { ADD_FAILURE() << "no button runs the no-action"; });
    }
};

TEST_F(PlayBuy, ShowsTheGoldPriceOnTheBuyButtonWhichHidesThenRuns) {
    // Starts false, so the last check fails both if the action never runs and if it runs while the
    // offer still shows.
    bool hiddenFirst = false;
    Offer(false, SongUnlockType::SongUnlockType_Purchase, CostType::CostType_Gold, 250,
          [&] { hiddenFirst = !offer.IsShowing(); });
    RunFor(0.4);
    EXPECT_EQ(Text(offer.View(), "Content"), TextOf("confirm_purchase_item", {"Night Music"}));
    EXPECT_TRUE(Showing(offer.View(), "PlayBuyButton"));
    EXPECT_FALSE(Showing(offer.View(), "WatchAdsButton"));
    EXPECT_EQ(Text(offer.View(), "GoldCost"), "250");
    auto icon = Showing(offer.View(), "ImageCost");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Get<UiImage>()->GetSprite().name, "Sprites/Icons/coin");
    EXPECT_FALSE(Showing(offer.View(), "MoneyCost"));

    TapButton(offer.View(), "PlayBuyButton");
    EXPECT_TRUE(hiddenFirst);
}

TEST_F(PlayBuy, WhatOnlyAVideoUnlocksOffersOnlyTheVideo) {
    int accepted = 0;
    Offer(true, SongUnlockType::SongUnlockType_WatchAds, CostType::CostType_Ads, 0, [&] { ++accepted; });
    RunFor(0.4);
    EXPECT_FALSE(Showing(offer.View(), "PlayBuyButton"));
    // The video button runs the same yes-action that the buy button does, and hides the offer as
    // well.
    TapButton(offer.View(), "WatchAdsButton");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(offer.IsShowing());

    // A price of another kind shows no price, and the buy button alone.
    Offer(false, SongUnlockType::SongUnlockType_Purchase, CostType::CostType_Ads, 3, [&] { ++accepted; });
    // The same dialog is opened a second time, so this also shows that the video button of the
    // earlier offer does not linger.
    RunFor(0.4);
    EXPECT_TRUE(Showing(offer.View(), "PlayBuyButton"));
    EXPECT_FALSE(Showing(offer.View(), "GoldCost"));
    EXPECT_FALSE(Showing(offer.View(), "ImageCost"));
}

}  // namespace
}  // namespace Quenvar::Music
