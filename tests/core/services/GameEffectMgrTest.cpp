/*
 * Checks how long an effect shows, what hides it and when its finish callback comes, using small
 * templates written to a fresh folder. The fixture puts the templates and one sound in place
 * before a test plays anything. Frames of 1/60 s run only when a test asks for them, so whatever
 * is checked right after PlayEffect happened inside that call. The tests watch the visible "Eff"
 * child and the callback separately, because the two can end at different moments.
 */
#include "core/services/GameEffectMgr.h"

#include "core/services/GameAudioMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/services/QGCommonFunc.h"
#include "core/services/ServicesFixture.h"
#include "engine/Log.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/TestTones.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"

namespace Quenvar::Music {
namespace {

// Base classes are built in the order they are listed and destroyed in reverse. Holding the mixer
// in a base listed ahead of ServicesFixture makes it exist before the resource manager and outlive
// it; as a member of EffectMgr it would be built later and go first.
struct MixerFirst {
    Mixer mixer{48000, Mixer::Decoding::OnCaller};
};

class EffectMgr : public MixerFirst, public ServicesFixture {
protected:
    // Members are built in this order, after both bases: audio needs the mixer and the resource
    // manager, and effects takes the address of audio.
    GameAudioMgr audio{resources, mixer};
    GameEffectMgr effects{&audio};

    EffectMgr() {
        RegisterRenderComponents();
        RegisterAnimComponents();
        // Coins thrown in one burst when shown; the wheel's reward plays a named clip.
        Write(Resources() / "Prefabs/EffectSys/CollectGoldEff.xml", R"(<Object name="CollectGoldEff">
            <Object name="Eff" active="false"><ParticleSystem burst="10" lifetime="0.5"/></Object></Object>)");
        Write(Resources() / "Prefabs/EffectSys/SpinRewardEff.xml", R"(<Object name="SpinRewardEff">
            <Object name="Eff" active="false"><Object name="Anim"><Clips>
              <Clip name="wheel" length="1"><Key time="0" scale="1,1"/></Clip>
            </Clips></Object></Object></Object>)");
        // copy_file does not create missing folders, so Sounds has to exist before the copy.
        std::filesystem::create_directories(Resources() / "Sounds");
        std::filesystem::copy_file(TestTones::Get().Ogg(), Resources() / "Sounds/buy_success.ogg");
    }

    // Each template keeps its visible part under one child that starts inactive, so that child's
    // own active flag tells whether the effect shows. Callers use the result unchecked, so play
    // the type first.
    Ref<SceneObject> Eff(EffectType type) {
        return QGCommonFunc::GetGameObjectByName(effects.Instance(type), "Eff");
    }
    Ref<ParticleSystem> Coins() { return Eff(EffectType::CollectGold)->Get<ParticleSystem>(); }
};

TEST_F(EffectMgr, AnEffectIsBuiltOnceAndShowsForItsTimeEachTimeItPlays) {
    int finished = 0;
    effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), [&] { ++finished; });
    auto instance = effects.Instance(EffectType::CollectGold);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Parent(), effects.EffectRoot());
    EXPECT_TRUE(Eff(EffectType::CollectGold)->ActiveSelf());
    EXPECT_EQ(Coins()->ParticleCount(), 10);
    // 107 frames are 1.783 s and 109 are 1.817 s, so the finish must fall between them, well after
    // the coins' own lifetime of 0.5 s.
    Frames(107);  // 1.78 s
    EXPECT_EQ(finished, 0);
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Eff(EffectType::CollectGold)->ActiveSelf());

    // The first burst's coins lived 0.5 s and are long gone by now, so the ten counted below can
    // only come from a new burst.
    effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), [&] { ++finished; });
    EXPECT_EQ(effects.Instance(EffectType::CollectGold), instance) << "one instance a kind, kept";
    EXPECT_EQ(effects.EffectRoot()->ChildCount(), 1u);
    EXPECT_EQ(Coins()->ParticleCount(), 10) << "shown again, it plays again";
}

TEST_F(EffectMgr, ASecondPlayIsCutShortByTheFirstAndEachFinishesInItsTime) {
    std::vector<std::string> finished;
    effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), [&] { finished.push_back("first"); });
    // The second play starts at frame 60. At frame 110 the first one's time is over and it hides
    // the shared instance, though the second is only 50 frames in. The second callback still waits
    // for its own time and has come by frame 170, 110 frames after its start.
    Frames(60);
    effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), [&] { finished.push_back("second"); });
    Frames(50);
    EXPECT_EQ(finished, std::vector<std::string>{"first"});
    EXPECT_FALSE(Eff(EffectType::CollectGold)->ActiveSelf());
    Frames(60);
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EffectMgr, ClearingHidesAtOnceAndTheFinishStillComesOnlyWhileItsOwnerLives) {
    auto view = SceneObject::Create("View");
    int finished = 0;
    effects.PlayEffect(EffectType::CollectGold, Owner::Forever(), [&] { ++finished; });
    effects.PlayEffect(
        EffectType::SpinReward, view, [&] { finished += 10; }, "wheel");
    EXPECT_EQ(QGCommonFunc::GetComponentByName<ClipPlayer>(Eff(EffectType::SpinReward), "Anim")->Current(0),
              "wheel");
    effects.ClearAllEff();
    EXPECT_FALSE(Eff(EffectType::CollectGold)->ActiveSelf());
    EXPECT_FALSE(Eff(EffectType::SpinReward)->ActiveSelf());
    // Clearing leaves both callbacks waiting. Destroying the view drops the one it owns, which
    // would have added 10, so the total ends at 1 and not 11.
    view->Destroy();
    Frames(210);  // 3.5 s, past both
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectMgr, ARewardSoundsAndShowsItsEffectOrFinishesAtOnce) {
    PreserveSetting::GetInstance().SetGameMusicVolumeClick(1);
    struct Case {
        Data::RewardType reward;
        bool shown;
    };
    // Lives have no template in this content: nothing to show is no reason to hold the flow up.
    const Case cases[] = {{Data::RewardType::RewardType_Gold, true},
                          {Data::RewardType::RewardType_Life, false},
                          {Data::RewardType::RewardType_Exp, false},
                          {Data::RewardType::RewardType_Energy, false}};
    std::vector<std::string> errors;
    // The sink is shared by the whole process and this lambda refers to a local list, so the
    // previous sink is kept and put back before the list goes away.
    auto previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) errors.emplace_back(line);
    });
    for (const Case& test : cases) {
        int finished = 0;
        effects.ClearAllEff();
        effects.PlayEffect(test.reward, Owner::Forever(), [&] { ++finished; });
        EXPECT_EQ(finished, test.shown ? 0 : 1) << int(test.reward);
        if (test.shown) {
            EXPECT_TRUE(Eff(EffectType::CollectGold)->ActiveSelf());
            EXPECT_TRUE(audio.EffectSource("Sounds/buy_success")->IsPlaying());
        }
        // 110 frames outlast a shown effect, so no callback is left over for the next case. For
        // the rewards that finished at once, the count staying at 1 shows that the callback does
        // not come a second time.
        Frames(110);
        EXPECT_EQ(finished, 1) << int(test.reward);
    }
    Log::SetSink(std::move(previous));
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Quenvar::Music
