#include "DialogFixture.h"
#include "core/services/GameEffectMgr.h"
#include "core/services/QGCommonFunc.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/host/HeadlessHost.h"

#include <cstdio>
#include <filesystem>

namespace Quenvar::Music {
namespace {

/// The collected-reward effects that the game ships, played through the effects manager.
class RewardEffects : public Dialogs {
protected:
    GameEffectMgr effects{nullptr};

    RewardEffects() { RegisterAnimComponents(); }
};

TEST_F(RewardEffects, EachRewardFliesItsIconsToTheTopBarAndIsGoneWhenItsTimeIsUp) {
    const std::pair<Data::RewardType, EffectType> cases[] = {
        {Data::RewardType::RewardType_Gold, EffectType::CollectGold},
        {Data::RewardType::RewardType_Diamon, EffectType::CollectDiamond},
        {Data::RewardType::RewardType_Life, EffectType::CollectLife},
    };
    for (auto [reward, type] : cases) {
        int finished = 0;
        effects.PlayEffect(
            reward, Owner::Forever(), [&] { ++finished; }, "effect");
        auto eff = QGCommonFunc::GetGameObjectByName(effects.Instance(type), "Eff");
        ASSERT_TRUE(eff) << int(type) << ": the effect's template is missing";
        EXPECT_TRUE(eff->ActiveInHierarchy());
        auto icon = QGCommonFunc::GetGameObjectByName(eff, "Icon7");
        ASSERT_TRUE(icon);
        Vec2 start = icon->LocalPosition().XY();
        RunFor(1.75);
        // The last icon has reached the counter, just below the top edge.
        Vec2 end = icon->LocalPosition().XY();
        EXPECT_GT(end.y, start.y + 400) << int(type);
        EXPECT_GT(end.y, -80) << int(type);
        EXPECT_EQ(finished, 0);
        RunFor(0.1);
        EXPECT_EQ(finished, 1) << int(type);
        EXPECT_FALSE(eff->ActiveSelf());
    }
}

}  // namespace
}  // namespace Quenvar::Music

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: the gold effect mid-flight, under the top bar, on the reference
/// screen and a tall phone, saved as effect-gold-<screen>-<time>.png in the temporary folder.
TEST(RewardEffectShots, DISABLED_GoldInFlight) {
    for (Host::Size size : {Host::Size{720, 1280}, Host::Size{1080, 2400}}) {
        HeadlessHost host{size};
        Engine::Start(host);
        Templates::Forget();
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterAnimComponents();
        // The top bar, for the counters that the icons fly to.
        Templates::Instantiate("Prefabs/CommonSys/CommonUI", {});
        {
            GameEffectMgr effects{nullptr};
            effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), {});
            double now = 0;
            for (double at : {0.3, 0.9, 1.4}) {
                host.Run(at - now);
                now = at;
                auto file = std::filesystem::temp_directory_path() /
                            fmt::format("effect-gold-{}x{}-{}.png", size.width, size.height, int(at * 10));
                EXPECT_TRUE(host.Shot(file));
                std::printf("saved %s\n", file.c_str());
            }
        }
        Engine::Stop();
    }
}

}  // namespace
}  // namespace Quenvar::Music
