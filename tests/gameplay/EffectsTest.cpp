/*
 * Overfills the tap bursts and the gift effects with no frame between requests, checks that the
 * surplus is dropped, then runs time until both counts are zero.
 */
#include "PlayFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/FxTapPool.h"

namespace Quenvar::Music {
namespace {

using Effects = PlayFixture;

TEST_F(Effects, TapBurstsAndGiftEffectsComeFromFixedSetsAndGoBack) {
    Enter(LevelOf({2, 3}), Tone(4));
    auto pool = FxTapPool::Instance();
    ASSERT_TRUE(pool);
    Sprite sprite = TrueTile(0).Get<ShortTile>()->Body()->GetSprite();
    // No frame runs here, so no burst can end and free its place: taps 0 to 19 fill the pool.
    for (int i = 0; i < FxTapPool::PoolSize + 1; ++i) pool->ShowFxTap({0, float(i)}, sprite);
    EXPECT_EQ(pool->ShowingCount(), FxTapPool::PoolSize) << "the twenty-first tap shows no burst";

    for (int i = 0; i < 4; ++i) Scene().MakeGiftEff(Data::RewardType::RewardType_Gold, {0, 0});
    EXPECT_EQ(Scene().GiftEffectsShowing(), 3) << "a fourth gift shows no effect while three play";
    Scene().MakeGiftEff(Data::RewardType::RewardType_Exp, {0, 0});
    // Long enough for the last burst and gift to finish.
    host.Run(1.5);
    EXPECT_EQ(pool->ShowingCount(), 0);
    EXPECT_EQ(Scene().GiftEffectsShowing(), 0);
}

}  // namespace
}  // namespace Quenvar::Music
