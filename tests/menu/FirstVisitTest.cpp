#include <fmt/format.h>

#include "core/services/PreserveSetting.h"
#include "core/services/PubMethodFormat.h"
#include "data/tables/DailyRewardConfigDataMap.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/ShopConfigData.h"
#include "data/tables/SpinBonusConfigDataMap.h"
#include "gameplay/GamePlayResultSys.h"
#include "menu/StoreShop.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

/// A new player's first time in the game, by touches alone, from the policy to quitting, and what the next
/// start finds of it.
class FirstVisit : public TabsGame {
protected:
    static GamePlayResultSys& Result() { return *QGameCore::GetInstance().GetSubSys<GamePlayResultSys>(); }
    void Confirm() {
        Pause();
        Run("tap ConfirmDialog/YesButton");
        Pause();
    }
    void CloseNotice() {
        Run("tap CongratulationPopup/OKButton");
        Pause();
    }
};

TEST_F(FirstVisit, EverythingANewPlayerDoesIsPaidForExactlyAndKeptForTheNextStart) {
    Open({.firstStart = true});
    const int startGold = Player().gold, startDiamonds = Player().diamon, startLives = Player().life;
    EXPECT_EQ(startGold, 5000);
    EXPECT_EQ(startDiamonds, 500);
    // The songs of level 0, every one held by level.
    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    std::vector<std::int32_t> levelZero;
    for (const auto& song : songs->GetSongByLevel(0)) levelZero.push_back(song.id);
    EXPECT_EQ(Player().songsOwner.GetAllIDs(), levelZero);
    for (const auto& owned : Player().songsOwner.songsOwner)
        EXPECT_EQ(owned.typeUnLock, Data::SongUnlockType::SongUnlockType_Level) << owned.songID;

    // The terms first.
    Run("tap PolicyDialog/AgreeToggle");
    Run("tap PolicyDialog/AcceptButton");
    Pause();
    EXPECT_FALSE(Shows("PolicyDialog"));

    // A swipe to the song list, whose songs the next level unlocks: one of them heard ahead, and stopped.
    Swipe(650, 700, 250, 700);
    Run("wait 1");
    EXPECT_EQ(MainMenuSys::currentTab, MainMenuTab::MusicTab);
    Ref<SceneObject> locked = SongRow(13);
    EXPECT_TRUE(Part(locked, "UnlockButton"));
    TapOn(Part(locked, "ListenButton"));
    Pause();
    EXPECT_TRUE(Part(locked, "IconPause"));
    TapOn(Part(locked, "ListenButton"));
    Pause();
    EXPECT_TRUE(Part(locked, "IconPlay"));

    // The Home tab's song, played: a life for the run, which ends at once with nothing earned.
    Run("tap HomeButton");
    Run("wait 1");
    Run("tap PlaySongButton");
    Run("until StartBtn");
    Run("wait 0.5");
    Run("tap StartBtn");
    Run("until GamePlayResult 40");
    Run("wait 2");
    EXPECT_EQ(Player().life, startLives - 1);
    // What the run earned is the result's to pay.
    int earned = 0;
    for (const Data::RewardData& reward : Result().Data().rewards)
        if (reward.rewardType == Data::RewardType::RewardType_Gold)
            earned += reward.rewardCount + reward.rewardCountBonus;
    int gold = startGold + earned;
    EXPECT_EQ(Player().gold, gold);
    Run("tap GamePlayResult/HomeButton");
    Run("until HomeTab");
    Run("wait 1.5");

    // The hot album, with diamonds.
    Run("tap HomeButton");
    Run("wait 1");
    ASSERT_TRUE(Menu().HotAlbum());
    const Data::GameAlbumsConfigData album = *Menu().HotAlbum();
    ASSERT_EQ(album.costType, Data::CostType::CostType_Diamon);
    Run("tap AlbumPurchaseButton");
    Confirm();
    int diamonds = startDiamonds - int(album.costValue);
    EXPECT_EQ(Player().diamon, diamonds);
    CloseNotice();
    EXPECT_NE(Menu().HotAlbum()->id, album.id) << "the next album not owned is offered";

    // Gold from the store, for diamonds.
    Run("tap AddGoldButton");
    Run("wait 1");
    const Data::ShopConfigData row = StoreShop::Rows(Data::ShopType::ShopType_Gold).front();
    Run("tap ShopPannel/ShopItem0/PurchaseButton");
    Confirm();
    gold += row.value;
    diamonds -= int(row.costValue);
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().diamon, diamonds);
    CloseNotice();
    // The coins fly; over the open store the game does not ask for stars.
    Run("wait 2");
    EXPECT_FALSE(Shows("RateDialog"));
    // Lives, for gold.
    Run("tap ShopPannel/LifeButton");
    Pause();
    const Data::ShopConfigData lives = StoreShop::Rows(Data::ShopType::ShopType_Life).front();
    ASSERT_EQ(lives.costType, Data::CostType::CostType_Gold);
    Run("tap ShopPannel/ShopItem0/PurchaseButton");
    Confirm();
    gold -= int(lives.costValue);
    int life = startLives - 1 + lives.value;
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().life, life);
    CloseNotice();
    Run("wait 2");
    Run("tap ShopPannel/Close");
    Pause();

    // The first day's reward.
    Run("tap HomeTab/RewardButton");
    Pause();
    const auto* daily = Data::LocalDataManager::GetLocalDataMap<Data::DailyRewardConfigDataMap>();
    const Data::DailyRewardConfigData* day1 = daily->GetDataByID(1);
    ASSERT_TRUE(day1);
    Run("tap DailyDialog/Day1");
    if (day1->rewardType == Data::RewardType::RewardType_Gold) gold += day1->rewardValue;
    if (day1->rewardType == Data::RewardType::RewardType_Diamon) diamonds += day1->rewardValue;
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().diamon, diamonds);
    Pause();
    CloseNotice();
    Run("back");
    Pause();

    // The day's free spin: one slot's reward, once.
    Run("tap HomeTab/LuckyButton");
    Pause();
    Run("tap WheelDialog/SpinButton");
    Run("until CongratulationPopup/OKButton 15");
    int wonGold = Player().gold - gold, wonDiamonds = Player().diamon - diamonds;
    const auto* spins = Data::LocalDataManager::GetLocalDataMap<Data::SpinBonusConfigDataMap>();
    bool aSlot = std::any_of(spins->datas.begin(), spins->datas.end(), [&](auto& slot) {
        bool isGold = slot.rewardType == Data::RewardType::RewardType_Gold;
        return slot.rewardValue == (isGold ? wonGold : wonDiamonds) && (isGold ? wonDiamonds : wonGold) == 0;
    });
    EXPECT_TRUE(aSlot) << wonGold << " gold, " << wonDiamonds << " diamonds";
    gold += wonGold;
    diamonds += wonDiamonds;
    EXPECT_NE(Player().freeWheel, 0);
    CloseNotice();
    Run("wait 2");
    Run("tap WheelDialog/CloseButton");
    Pause();

    // The Setting tab: a free first rename, five stars, Vietnamese, no music.
    Run("tap SettingButton");
    Run("wait 1");
    Run("tap SettingTab/InfoButton");
    Pause();
    Run("tap InfoPannel/InputField");
    Run("type Minh Châu");
    Pause();
    Run("tap InfoPannel/ChangeButton");
    EXPECT_EQ(Player().diamon, diamonds) << "the first rename is free";
    Run("back");
    Pause();
    Run("tap SettingTab/RateUsButton");
    Pause();
    Run("tap RateDialog/Star5");
    Pause();
    EXPECT_EQ(Player().rateValue, 5);
    Run("tap SettingTab/Language");
    Pause();
    Run("tap LanguagePannel/Choose");
    Pause();
    Run("back");
    Pause();
    Run("tap SettingTab/SoundToggle");
    Pause();
    EXPECT_FALSE(MusicPlaying());

    // Quit, and start again on the same storage.
    driver.reset();
    driver = std::make_unique<Driver>();
    Run("until HomeTab");
    Run("wait 1.5");
    EXPECT_FALSE(Shows("PolicyDialog"));
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().diamon, diamonds);
    EXPECT_EQ(Player().life, life);
    EXPECT_EQ(Text("TopPanel/GoldValue"), PubMethod::FormatCurrency(gold, "."));
    EXPECT_EQ(Player().playerName, "Minh Châu");
    EXPECT_EQ(Player().rateValue, 5);
    EXPECT_EQ(Player().albumsOwner, std::vector<std::int32_t>{album.id});
    for (int song : {11, 12}) EXPECT_TRUE(Player().songsOwner.GetDataByID(song)) << song;
    EXPECT_EQ(Player().dailyContinueRewards.dailyContinueCount, 1);
    EXPECT_NE(Player().freeWheel, 0);
    EXPECT_EQ(PreserveSetting::GetInstance().GameMusicVolume(), 0);
    EXPECT_EQ(Text("BottomPanel/SettingButton/Label"), "Cài đặt");
    EXPECT_FALSE(MusicPlaying());
    // The day's reward is taken; the wheel still has its extra spin to give.
    EXPECT_FALSE(Shows("RewardButton/Reddot"));
    EXPECT_TRUE(Shows("LuckyButton/Reddot"));
}

}  // namespace
}  // namespace Quenvar::Music
