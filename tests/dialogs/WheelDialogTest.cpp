/*
 * Follows the lucky wheel from its weight table to the balance it pays into. The weights of the
 * rows become running sums, a draw finds its slot in those sums, the wheel turns onto that slot,
 * and the row's gold or diamonds are granted when it stops. The tests control the draw either by
 * seeding the random numbers and predicting it, or by handing it to CalculateResult. Tests that
 * need other weights replace the table before they open the dialog.
 */
#include <cmath>
#include <limits>

#include "PlayerDialogs.h"
#include "data/tables/SpinBonusConfigDataMap.h"
#include "dialogs/ArrowCollision.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/WheelDialog.h"
#include "engine/Random.h"

namespace Quenvar::Music {
namespace {

class LuckyWheel : public PlayerDialogs {
protected:
    WheelDialog& wheel = Dialog<WheelDialog>(DialogType::WheelDialog);
    CongratulationDialog& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);

    void Open() {
        dialogs.OpenNormalDialog(DialogType::WheelDialog);
        RunFor(0.4);
    }
    static const std::vector<Data::SpinBonusConfigData>& Rows() {
        return Data::LocalDataManager::GetLocalDataMap<Data::SpinBonusConfigDataMap>()->datas;
    }
    /// The draw that the next spin will take from the game's random numbers.
    static int NextDraw(std::uint64_t seed) {
        Random::Seed(seed);
        int draw = Random::Range(1, WheelDialog::DrawEnd);
        // Seeding again rewinds the generator, so the spin repeats this draw. Any random number
        // taken between here and the spin would shift it.
        Random::Seed(seed);
        return draw;
    }
    /// Where the slot stands from the top, clockwise, in degrees 0 to 360.
    float SlotAngle(int index) {
        // The slot sits on the wheel, so the two rotations add up, and the sign is turned to count
        // clockwise. A sum of 90 gives -90 from fmod, which comes back as 270.
        float turned = wheel.View()->Slot(index)->LocalRotation() + wheel.View()->Wheel()->LocalRotation();
        float angle = std::fmod(-turned, 360.0f);
        return angle < 0 ? angle + 360 : angle;
    }
    int Gold() { return Player().gold; }
    int Diamonds() { return Player().diamon; }
    // A row pays in one currency, so the other amount is 0. That lets a test check both balances
    // without knowing which row was drawn.
    int Amount(const Data::SpinBonusConfigData& row, Data::RewardType type) {
        return row.rewardType == type ? row.rewardValue : 0;
    }
};

TEST_F(LuckyWheel, TheTableWeighsToTenThousandSoEveryDrawHasItsSlot) {
    Open();
    const std::vector<int>& sums = wheel.RandomSheet();
    ASSERT_EQ(sums.size(), 8u);
    EXPECT_EQ(sums.back(), WheelDialog::DrawEnd);
    for (int draw = 1; draw < WheelDialog::DrawEnd; ++draw)
        ASSERT_TRUE(WheelDialog::SlotOfDraw(sums, draw)) << draw;
    // Each slot takes the draws from the sum before it up to one below its own.
    struct Case {
        int draw;
        int slot;
    };
    // With weights of 1000 each, draw 999 would fall on slot 0 and draw 1000 on slot 1.
    for (Case c : {Case{1, 0}, Case{sums[0] - 1, 0}, Case{sums[0], 1}, Case{sums[6], 7}, Case{9999, 7}})
        EXPECT_EQ(WheelDialog::SlotOfDraw(sums, c.draw), c.slot) << c.draw;
}

TEST_F(LuckyWheel, ASpinTurnsOntoItsSlotAndGrantsItOnce) {
    Open();
    // Predicted after the opening, so that nothing random in the opening can come between the seed
    // and the spin.
    int draw = NextDraw(11);
    int slot = *WheelDialog::SlotOfDraw(wheel.RandomSheet(), draw);
    // Slots and table rows share their order, so the slot number also finds the reward.
    const Data::SpinBonusConfigData& row = Rows()[std::size_t(slot)];
    int gold = Gold(), diamonds = Diamonds();

    TapButton(wheel.View(), "SpinButton");
    ASSERT_TRUE(wheel.IsWheeling());
    RunFor(1);
    EXPECT_FALSE(Showing(wheel.View(), "CloseButton")) << "no way out while it turns";
    // True means that the key was consumed, not that something closed.
    EXPECT_TRUE(dialogs.HandleBack());
    EXPECT_TRUE(wheel.IsShowing()) << "the back key waits for the wheel";
    EXPECT_EQ(Gold(), gold) << "nothing is granted before the wheel stops";

    // At 5.2 s into the spin the wheel has stopped and paid; the notice is looked for only 3.5 s
    // later, once the effect is over.
    RunFor(4.2);
    EXPECT_NEAR(SlotAngle(slot), 0, 1) << "the slot won stops under the pointer";
    auto pointer = wheel.View()->Root()->Find("Pointer")->Get<ArrowCollision>();
    // The lower bound is four full turns; how far the wheel goes beyond that depends on the slot.
    EXPECT_GE(pointer->Ticks(), 4 * WheelDialogUI::SlotCount) << "a tick for each slot that passed it";
    EXPECT_EQ(pointer->SlotUnderPointer(), slot);
    EXPECT_EQ(Gold(), gold + Amount(row, Data::RewardType::RewardType_Gold));
    EXPECT_EQ(Diamonds(), diamonds + Amount(row, Data::RewardType::RewardType_Diamon));
    EXPECT_NE(Player().freeWheel, 0) << "the day's free spin is used";

    RunFor(3.5);
    ASSERT_TRUE(notice.IsShowing()) << "the effect gives way to the notice";
    EXPECT_FALSE(wheel.IsWheeling());
    EXPECT_NE(Text(notice.View(), "Discription").find(fmt::format("{}", row.rewardValue)), std::string::npos);
    TapButton(notice.View(), "OKButton");
    RunFor(2);
    EXPECT_EQ(Gold(), gold + Amount(row, Data::RewardType::RewardType_Gold)) << "granted once";
    EXPECT_EQ(Diamonds(), diamonds + Amount(row, Data::RewardType::RewardType_Diamon));

    // Then the time to the next free spin, and the extra spin, which is spent the same way.
    EXPECT_FALSE(Showing(wheel.View(), "SpinButton"));
    EXPECT_TRUE(Showing(wheel.View(), "Time"));
    // The argument chooses between the free spin (false) and the extra one (true). A spin that is
    // used up is refused through the return value.
    EXPECT_FALSE(wheel.CalculateResult(false)) << "one free spin a day";
    ASSERT_TRUE(Pressable(wheel.View(), "WatchAdsButton"));
    TapButton(wheel.View(), "WatchAdsButton");
    EXPECT_TRUE(wheel.IsWheeling());
    // Nine seconds cover a whole spin with its effect, which took 5.2 + 3.5 = 8.7 s at most above.
    RunFor(9);
    EXPECT_EQ(Player().freeWatchWheel, 1);
    EXPECT_FALSE(wheel.IsWheeling());
    EXPECT_FALSE(Pressable(wheel.View(), "WatchAdsButton"));
    EXPECT_FALSE(wheel.CalculateResult(true));
}

TEST_F(LuckyWheel, ADrawNoWeightCoversLeavesTheWheelFreeAndTheSpinUnused) {
    // Eight weights of 1000 add up to 8000, which leaves the draws from 8000 to 9999 without a
    // slot; 9000 is one of those.
    ReplaceTable("spinbonusconfig",
                 "id;rewardType;rewardValue;rewardRate\n"
                 "1;RewardType_Gold;50;1000\n2;RewardType_Gold;100;1000\n3;RewardType_Diamon;2;1000\n"
                 "4;RewardType_Gold;200;1000\n5;RewardType_Gold;500;1000\n6;RewardType_Diamon;5;1000\n"
                 "7;RewardType_Gold;1000;1000\n8;RewardType_Diamon;20;1000\n");
    Open();
    ASSERT_EQ(wheel.RandomSheet().back(), 8000);
    EXPECT_FALSE(wheel.CalculateResult(false, 9000));
    EXPECT_FALSE(wheel.IsWheeling());
    EXPECT_EQ(Player().freeWheel, 0);
    EXPECT_TRUE(Showing(wheel.View(), "SpinButton"));
    EXPECT_TRUE(Showing(wheel.View(), "CloseButton"));

    // The spin is still there for a draw that lands.
    int gold = Gold();
    // The last draw that is covered: at least 7000 and below 8000, so slot 7 with its 20 diamonds,
    // on top of the 20 at the start.
    EXPECT_TRUE(wheel.CalculateResult(false, 7999));
    RunFor(5.2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Diamonds(), 20 + 20);
}

TEST_F(LuckyWheel, ABalanceNearTheTopStopsThereRatherThanWrapping) {
    constexpr int Top = std::numeric_limits<std::int32_t>::max();
    // The first two weights share all the draws, so draw 1 wins the 1000 gold and draw 5001 the 20
    // diamonds; slots with weight 0 take none.
    ReplaceTable("spinbonusconfig",
                 "id;rewardType;rewardValue;rewardRate\n"
                 "1;RewardType_Gold;1000;5000\n2;RewardType_Diamon;20;5000\n3;RewardType_Gold;1;0\n"
                 "4;RewardType_Gold;1;0\n5;RewardType_Gold;1;0\n6;RewardType_Gold;1;0\n"
                 "7;RewardType_Gold;1;0\n8;RewardType_Gold;1;0\n");
    // Leaves room for 10 gold and 5 diamonds, less than either reward, so plain addition would
    // overflow an int.
    Player().gold = Top - 10;
    Player().diamon = Top - 5;
    Open();
    ASSERT_TRUE(wheel.CalculateResult(false, 1));
    RunFor(9);
    EXPECT_EQ(Gold(), Top);
    ASSERT_TRUE(notice.IsShowing());
    TapButton(notice.View(), "OKButton");
    ASSERT_TRUE(wheel.CalculateResult(true, 5001));
    RunFor(9);
    EXPECT_EQ(Diamonds(), Top);
}

TEST_F(LuckyWheel, AScreenChangeMidSpinStillGrantsAndFreesTheWheel) {
    Open();
    ASSERT_TRUE(wheel.CalculateResult(false, 1));
    RunFor(2);
    // Two seconds in, the wheel is still turning, so closing has to settle the spin at once: pay
    // it and end it.
    dialogs.CloseAllDialog();
    EXPECT_FALSE(wheel.IsShowing());
    EXPECT_FALSE(wheel.IsWheeling());
    EXPECT_EQ(Gold(), 1000 + Rows()[0].rewardValue);
    // Reaches 8 s after the spin began, well past the moment when an undisturbed spin pays, so a
    // second grant would show.
    RunFor(6);
    EXPECT_FALSE(notice.IsShowing()) << "nothing is told over the next screen";
    EXPECT_EQ(Gold(), 1000 + Rows()[0].rewardValue);

    Open();
    // The free spin counts as used although its turn was cut short.
    EXPECT_FALSE(Showing(wheel.View(), "SpinButton"));
    EXPECT_TRUE(Showing(wheel.View(), "WatchAdsButton"));
}

}  // namespace
}  // namespace Quenvar::Music
