#include "PlayFixture.h"
#include "engine/Random.h"
#include "gameplay/GiftTile.h"

namespace Quenvar::Music {
namespace {

using Layout = PlayFixture;

TEST_F(Layout, EqualNotesShareOneTwoTileRow) {
    Level level = LevelOf({2.0f, 2.0f, 2.0f, 2.6f, 2.6f, 3.2f});
    Enter(level, Tone(5), GameType::Local);
    auto rows = Play().PreProcesser();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isDuplicate);
    EXPECT_TRUE(rows[1].isDuplicate);
    EXPECT_FALSE(rows[2].isDuplicate);
    EXPECT_EQ(rows[1].node.posY, 2.6f);

    // A two-tile row has its true tiles two lanes apart, each naming the other.
    Scene().Row(0);
    Ref<Tile> first = Scene().GetTrueTile(0, -1);
    Ref<Tile> second = Scene().GetTrueTile(0, first->TrackIndex());
    ASSERT_TRUE(second);
    EXPECT_EQ((first->TrackIndex() + 2) % 4, second->TrackIndex());
    EXPECT_EQ(second->ParallelTileName(), first->Object().Name());
    EXPECT_NE(first->MakeVibrate(), second->MakeVibrate()) << "one of the two vibrates the device";
    EXPECT_EQ(Scene().GetTrueTile(-3, -1), first) << "a negative row reads row 0";
    // The next row's lane walks on from the second lane, the last one laid.
    const auto& laid = Scene().Temps();
    ASSERT_EQ(laid.size(), 5u);
    EXPECT_EQ(std::abs(laid[2] - laid[1]), 1);
}

TEST_F(Layout, TheTrueLaneWalksOneStepFromTheLastLaneLaid) {
    std::vector<float> times;
    for (int i = 0; i < 60; ++i) times.push_back(2 + 0.3f * float(i));
    Enter(LevelOf(times), Tone(25), GameType::Local);
    const auto& laid = Scene().Temps();
    ASSERT_EQ(laid.size(), 60u);
    EXPECT_NE(laid.front(), 0) << "the first lane is never the leftmost";
    bool turnedLeft = false, turnedRight = false;
    for (std::size_t i = 1; i < laid.size(); ++i) {
        EXPECT_EQ(std::abs(laid[i] - laid[i - 1]), 1) << "row " << i;
        (laid[i] < laid[i - 1] ? turnedLeft : turnedRight) = true;
    }
    EXPECT_TRUE(turnedLeft && turnedRight);
    // Each row has one tile a lane, at its note's height, and only its true lane shows a body.
    for (std::size_t r = 0; r < std::size_t(Scene().RowCount()); ++r) {
        const auto& row = Scene().Row(int(r));
        ASSERT_EQ(row.size(), 4u);
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_EQ(row[std::size_t(lane)]->TrueTile(), lane == laid[r]);
            EXPECT_NEAR(row[std::size_t(lane)]->Object().WorldPosition().y, Scene().RowHeight(times[r]),
                        1e-3);
            EXPECT_NEAR(row[std::size_t(lane)]->Object().WorldPosition().x, -2.7f + 1.8f * float(lane), 1e-4);
            // A short tile is as tall as the shortest note of a generated level.
            auto touch = row[std::size_t(lane)]->Get<BoxCollider>();
            EXPECT_NEAR(touch->Size().y, 4.508f, 1e-4);
            EXPECT_NEAR(Scene().RowHeight(0.3f), 4.508f, 1e-4);
        }
    }
}

TEST_F(Layout, GiftsRideOnlyInnerSingleRowsOfBuiltInSongs) {
    std::vector<float> times;
    for (int i = 0; i < 12; ++i) times.push_back(2 + 0.3f * float(i));
    // Two notes at 2.3 s make row 1 a two-tile row, which a gift never takes.
    times.insert(times.begin() + 1, times[1]);
    Level level = LevelOf(times);
    Enter(level, Tone(8));
    int most = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        auto rows = Play().PreProcesser();
        int gifts = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].hasGift) continue;
            ++gifts;
            EXPECT_NE(i, 0u);
            EXPECT_NE(i, rows.size() - 1);
            EXPECT_FALSE(rows[i].isDuplicate);
        }
        EXPECT_LE(gifts, Constant::GIFT_LIMIT);
        most = std::max(most, gifts);
    }
    EXPECT_GE(most, 3) << "draws land on distinct rows";

    // The boxes as laid: two lanes from the row's true tile, over a blank that is hidden.
    ASSERT_FALSE(Scene().GiftBoxes().empty());
    for (auto& box : Scene().GiftBoxes()) {
        float x = box->Object().WorldPosition().x;
        int lane = int(std::lround((x + 2.7f) / 1.8f));
        bool found = false;
        for (std::size_t r = 0; r < std::size_t(Scene().RowCount()); ++r) {
            const auto& row = Scene().Row(int(r));
            if (std::abs(box->Object().WorldPosition().y - row[0]->Object().WorldPosition().y - 4.508f / 2) >
                1e-3)
                continue;
            found = true;
            EXPECT_EQ((Scene().RowLanes()[r] + 2) % 4, lane);
            EXPECT_FALSE(row[std::size_t(lane)]->Object().ActiveSelf());
        }
        EXPECT_TRUE(found);
    }

    Play().Para()->gameType = GameType::Local;
    for (auto& row : Play().PreProcesser()) EXPECT_FALSE(row.hasGift) << "device songs carry no gifts";
}

}  // namespace
}  // namespace Quenvar::Music
