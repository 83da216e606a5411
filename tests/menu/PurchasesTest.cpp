/*
 * Buys songs and the hot album through the running menu and checks the player's record, the
 * dialogs and the song rows afterwards. Each purchase goes the same way: the balance is set, a buy
 * button is tapped or the menu's handler called, and ConfirmDialog is answered with yes. Song rows
 * are fetched before the purchase and looked at again after it, so they must change where they
 * stand, without the menu being entered anew.
 */
#include <fmt/format.h>

#include "core/services/PubMethodFormat.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

/// Balances just above what single precision holds exactly: a float would change them by the price's
/// rounding, so only whole-number arithmetic leaves them exact.
constexpr std::int32_t Above24Bits = (1 << 24) + 1;

class Purchases : public TabsGame {
protected:
    // Waits on both sides of the tap: the dialog has to be up before it can be answered, and its
    // outcome has to settle before the caller checks it.
    void Confirm() {
        Pause();
        Run("tap ConfirmDialog/YesButton");
        Pause();
    }
};

TEST_F(Purchases, ASongBoughtWithEitherCurrencyLeavesTheBalanceExactAndIsPlayable) {
    Open();
    // The songs on sale are in level 1, which the player has reached.
    ReachLevelOne();
    struct Case {
        int songID;
        // A pointer to member lets the same steps run on either balance.
        std::int32_t Data::UserData::*balance;
        std::int32_t price;
    };
    for (Case c : {Case{9, &Data::UserData::gold, 600}, Case{11, &Data::UserData::diamon, 60}}) {
        SCOPED_TRACE(c.songID);
        // For gold this is 16777217 - 600 = 16776617. Single precision would round the start to
        // 16777216 and end one short.
        Player().*c.balance = Above24Bits;
        Ref<SceneObject> row = SongRow(c.songID);
        TapOn(Part(row, "PurchaseButton"));
        Confirm();
        EXPECT_EQ(Player().*c.balance, Above24Bits - c.price);
        ASSERT_TRUE(Player().songsOwner.GetDataByID(c.songID));
        EXPECT_EQ(Player().songsOwner.GetDataByID(c.songID)->typeUnLock,
                  Data::SongUnlockType::SongUnlockType_Purchase);
        EXPECT_EQ(Text("CongratulationPopup/Discription"), Shown("purchased_successfully"));
        // The popup is closed before the row is checked.
        Run("tap OKButton");
        Pause();
        EXPECT_TRUE(Part(row, "PlayButton"));
        EXPECT_FALSE(Part(row, "PurchaseButton"));
    }
}

TEST_F(Purchases, ASongThePlayerCannotPayForChangesNothingAndOffersTheStore) {
    Open();
    ReachLevelOne();
    // One less than the price of song 9.
    Player().gold = 599;
    Ref<SceneObject> row = SongRow(9);
    TapOn(Part(row, "PurchaseButton"));
    // This yes accepts the purchase. The refusal then comes up in the same ConfirmDialog, so the
    // later yes answers a different question.
    Confirm();
    EXPECT_EQ(Text("ConfirmDialog/Content"), Shown("not_enough_gold"));
    EXPECT_EQ(Player().gold, 599);
    EXPECT_FALSE(Player().songsOwner.GetDataByID(9));
    // Its "buy" leads to the store's gold page.
    Run("tap ConfirmDialog/YesButton");
    Pause();
    EXPECT_TRUE(Shows("ShopPannel/GoldButton/Select"));
}

TEST_F(Purchases, TheHotAlbumMakesItsSongsPlayableOnTheSongListAtOnce) {
    Open();
    ReachLevelOne();
    ASSERT_TRUE(Menu().HotAlbum());
    int albumID = Menu().HotAlbum()->id;
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    std::vector<Data::GameSongsConfigData> album = songs->GetSongsOnAlbum(albumID);
    // Stops here on an empty album, as front() below needs a song.
    ASSERT_FALSE(album.empty());
    Ref<SceneObject> row = SongRow(album.front().id);
    // The song must still be for sale beforehand, or the checks at the end would prove nothing.
    ASSERT_TRUE(Part(row, "PurchaseButton"));
    // Bought while the list stands as it is.
    Menu().OnPurchaseHotAlbum();
    Confirm();
    ASSERT_EQ(Player().albumsOwner, std::vector<std::int32_t>{albumID});
    EXPECT_TRUE(Part(row, "PlayButton"));
    EXPECT_FALSE(Part(row, "PurchaseButton"));
}

TEST_F(Purchases, TheHotAlbumLeavesTheBalanceExact) {
    Open();
    ASSERT_TRUE(Menu().HotAlbum());
    // The test funds just the diamond balance, so an album priced in another currency must stop it
    // here.
    ASSERT_EQ(Menu().HotAlbum()->costType, Data::CostType::CostType_Diamon);
    int price = int(Menu().HotAlbum()->costValue);
    Player().diamon = Above24Bits;
    Run("tap AlbumPurchaseButton");
    Confirm();
    EXPECT_EQ(Player().diamon, Above24Bits - price);
    // The label at the top has to follow the new balance too, not just the record.
    EXPECT_EQ(Text("TopPanel/DiamonValue"), PubMethod::FormatCurrency(Player().diamon, "."));
}

}  // namespace
}  // namespace Quenvar::Music
