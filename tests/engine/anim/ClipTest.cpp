/*
 * Plays small clips on scene objects in frames of 1/60 s and checks poses, events and completions
 * against values worked out by hand. The Clips fixture builds its clips in code, while
 * ClipTemplates reads them from XML written to a temporary folder; in both, a key names its target
 * by the path below the player's object. A player runs clips on numbered tracks. When a clip ends,
 * the track tells the listener and the callback, then goes on to a queued clip or to the clip's
 * named follow-on.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/ClipListener.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

/// Writes down what the player on its object tells it.
struct Heard : Component, ClipListener {
    // Completions and events share one log, so their order can be checked as well.
    std::vector<std::string> log;
    void OnClipComplete(int track, std::string_view clip) override {
        log.push_back(fmt::format("complete {} {}", track, clip));
    }
    void OnClipEvent(std::string_view clip, std::string_view event) override {
        log.push_back(fmt::format("event {} {}", clip, event));
    }
};

/// A highlight with a star below it, and the clips of a tile's highlight.
struct Clips : AnimTest {
    Ref<SceneObject> root = SceneObject::Create("Highlight");
    Ref<SceneObject> star = SceneObject::Create("Star", root);
    Ref<SceneObject> glow = SceneObject::Create("Glow", star);
    Ref<Swatch> glowColour = glow->Add<Swatch>();
    Ref<ClipPlayer> player = root->Add<ClipPlayer>();
    Ref<Heard> heard = root->Add<Heard>();

    Clips() {
        Clip appear{"appear"};
        // Each property has its own keys and may finish early: the scale is done at 0.5 s, while
        // position and alpha run on to 1 s and so make the clip one second long.
        appear.Key("Star", ClipProperty::Scale, 0, {0, 0})
            .Key("Star", ClipProperty::Scale, 0.5f, {1, 1})
            .Key("Star", ClipProperty::Position, 0, {0, 0})
            .Key("Star", ClipProperty::Position, 1, {4, 2}, Ease::OutQuad)
            .Key("Star/Glow", ClipProperty::Alpha, 0, {0})
            .Key("Star/Glow", ClipProperty::Alpha, 1, {1})
            .Key("Star/Glow", ClipProperty::Active, 0, {0})
            .Key("Star/Glow", ClipProperty::Active, 0.25f, {1})
            .Event(0.75f, "sparkle");
        player->AddClip(std::move(appear));
        Clip idle{"idle", 0.5f, true};
        idle.Key("Star", ClipProperty::Rotation, 0, {0}).Key("Star", ClipProperty::Rotation, 0.5f, {180});
        player->AddClip(std::move(idle));
        // With a length of 0 the last key sets the length, 0.25 s here. The last value names the
        // clip that follows.
        Clip perfect{"perfect", 0, false, "idle"};
        perfect.Key("Star", ClipProperty::Scale, 0, {2, 2}).Key("Star", ClipProperty::Scale, 0.25f, {1, 1});
        player->AddClip(std::move(perfect));
        // No clip sets z, so this 5 shows whether position keys, which have two values, leave the
        // depth alone.
        star->SetLocalPosition({0, 0, 5});
    }
};

TEST_F(Clips, KeysBlendOverChildObjectsAndTheFirstPoseShowsAtOnce) {
    player->Play(0, "appear");
    // No frame has run yet: Play itself applies the keys at time 0.
    EXPECT_EQ(star->LocalScale(), Vec2(0, 0));
    EXPECT_FALSE(glow->ActiveSelf());
    // Shown from its key on, never part way.
    Frames(12);
    EXPECT_FALSE(glow->ActiveSelf());
    // Fifteen frames are 0.25 s, exactly the time of the Active key. The scale is then halfway to
    // its key at 0.5 s, and alpha a quarter of the way to 1.
    Frames(3);
    EXPECT_NEAR(star->LocalScale().x, 0.5f, 1e-3);
    // OutQuad at a quarter of the way: 1 - 0.75².
    EXPECT_NEAR(star->LocalPosition().x, 4 * 0.4375f, 1e-3);
    EXPECT_EQ(star->LocalPosition().z, 5);
    EXPECT_NEAR(glowColour->colour.a, 0.25f, 1e-3);
    EXPECT_TRUE(glow->ActiveSelf());
    Frames(60);
    // A clip with no loop and nothing to follow leaves its last pose standing.
    EXPECT_EQ(star->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(star->LocalPosition().x, 4);
    EXPECT_FALSE(player->IsPlaying(0));
}

TEST_F(Clips, ATrackReportsItsEndAndItsEventsThenWhatIsQueuedPlays) {
    int completed = 0;
    player->Play(0, "appear", false, root, [&] { ++completed; });
    player->Queue(0, "idle", true);
    // Fifty frames are 0.83 s, after the event at 0.75 s and before the end at 1 s; the next
    // twenty pass the end.
    Frames(50);
    EXPECT_EQ(heard->log, std::vector<std::string>{"event appear sparkle"});
    Frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->Current(0), "idle");
    EXPECT_EQ(heard->log.back(), "complete 0 appear");
    // A looping clip ends once a loop; the leftover of the frame carries on into the next loop.
    heard->log.clear();
    // Idle is about 10 frames into its loop of 30, so 60 more frames cross a loop's end twice.
    Frames(60);
    EXPECT_EQ(heard->log, (std::vector<std::string>{"complete 0 idle", "complete 0 idle"}));
    // The callback belongs to that one play of "appear"; the clip queued behind it does not take
    // it over.
    EXPECT_EQ(completed, 1);
    // Something queued behind a loop takes over at the end of the loop it is in.
    player->Queue(0, "appear");
    // Again about 10 frames into the loop: 15 more stop short of its end at 30, and the 10 after
    // those cross it.
    Frames(15);
    EXPECT_EQ(player->Current(0), "idle");
    Frames(10);
    EXPECT_EQ(player->Current(0), "appear");
}

TEST_F(Clips, ACompletionCallbackDiesWithItsOwnerAndIsDroppedWhenReplaced) {
    auto view = SceneObject::Create("View");
    bool ran = false;
    player->Play(0, "appear", false, view, [&] { ran = true; });
    // The fourth argument of Play owns the callback, so destroying the view drops the callback
    // while the clip itself plays on.
    view->Destroy();
    player->Play(1, "perfect", false, root, [&] { ran = true; });
    Frames(5);
    // "perfect" lasts 15 frames and is replaced after 5, so its callback has not come due. The 90
    // frames that follow outlast "appear" as well.
    player->Play(1, "idle", true);
    Frames(90);
    EXPECT_FALSE(ran);
}

TEST_F(Clips, ATriggerPlaysTheClipOfThatNameAndItsFollowOn) {
    // Starts the clip on track 0 and shows its first pose at once, as Play does.
    player->SetTrigger("perfect");
    EXPECT_EQ(star->LocalScale(), Vec2(2, 2));
    Frames(20);
    EXPECT_EQ(star->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(player->Current(0), "idle");
    EXPECT_TRUE(player->Find("idle")->loop);
    EXPECT_THROW(player->SetTrigger("nope"), std::invalid_argument);
    EXPECT_THROW(player->Play(0, "nope"), std::invalid_argument);
}

TEST_F(Clips, HigherTracksWinAndADelayedQueueWaitsOnAnIdleTrack) {
    player->Play(0, "appear");
    // Nothing plays on track 1, so the delay counts from now: 0.5 s is 30 frames, which the checks
    // bracket with 29 and 31.
    player->Queue(1, "perfect", false, 0.5f);
    Frames(29);
    // After 29 of the 30 frames to its key, track 0 has the scale at about 0.97.
    EXPECT_LT(star->LocalScale().x, 1);
    EXPECT_FALSE(player->IsPlaying(1));
    Frames(2);
    ASSERT_TRUE(player->IsPlaying(1));
    // Track 1 sets the star's scale over track 0's.
    EXPECT_GT(star->LocalScale().x, 1.5f);
    player->ClearTrack(1);
    // Clearing a track leaves the pose as it stands; the next frame lets track 0 set the scale
    // again.
    Vec2 held = star->LocalScale();
    Frames(1);
    EXPECT_EQ(star->LocalScale(), Vec2(1, 1));
    EXPECT_NE(held, star->LocalScale());
}

TEST_F(Clips, AHiddenPlayerPausesAndFramesOfPlayingClipsAllocateNothing) {
    // The test's own listener writes strings: it goes first.
    heard->Destroy();
    player->Play(0, "idle", true);
    // Whatever starting the clip allocates falls into these frames and stays out of the count.
    Frames(3);
    EXPECT_EQ(AllocationsDuring([&] { Frames(120); }), 0);
    float rotation = star->LocalRotation();
    root->SetActive(false);
    Frames(10);
    EXPECT_EQ(star->LocalRotation(), rotation);
    root->SetActive(true);
    // Ten frames turn the star by 60 degrees, a third of idle's 180, so the change cannot be
    // missed.
    Frames(10);
    EXPECT_NE(star->LocalRotation(), rotation);
}

class ClipTemplates : public AnimTest {
protected:
    TempDir assets;
    // Initialised before the constructor body changes ASSETS_DIR, so that the destructor can
    // restore the global settings for later tests.
    Settings saved = Settings::Current();

    ClipTemplates() {
        Settings::Current().Set("ASSETS_DIR", assets.Path().string());
        Templates::Forget();
        RegisterAnimComponents();
        Templates::Register("Swatch", [](SceneObject& object, const TemplateNode&) { object.Add<Swatch>(); });
    }
    ~ClipTemplates() override {
        Settings::Current() = saved;
        Templates::Forget();
    }
    // The path is relative to "Resources" and has no extension, which is the form that Instantiate
    // takes.
    void Write(std::string_view path, std::string_view text) {
        ASSERT_TRUE(Files::ReplaceWhole(assets / "Resources" / (std::string(path) + ".xml"), text));
    }
};

TEST_F(ClipTemplates, ClipsComeFromTheTemplateAndPlayOnStart) {
    Write("Prefabs/Gift", R"(<Object name="Gift">
        <Clips play="idle">
          <Clip name="idle" length="1" loop="true">
            <Key time="0" rotation="0"/><Key time="1" rotation="90"/>
          </Clip>
          <Clip name="fly1" next="idle">
            <Key path="Box" time="0" position="0,0" color="#000000" active="true"/>
            <Key path="Box" time="0.5" position="1,2" color="#FFFFFF80" ease="inoutsine"/>
            <Event time="0.25" name="half"/>
          </Clip>
        </Clips>
        <Object name="Box"><Swatch/></Object>
      </Object>)");
    auto gift = Templates::Instantiate("Prefabs/Gift");
    auto player = gift->Get<ClipPlayer>();
    ASSERT_TRUE(player);
    ASSERT_NE(player->Find("fly1"), nullptr);
    // The clip states no length, so its last key at 0.5 s gives it.
    EXPECT_FLOAT_EQ(player->Find("fly1")->length, 0.5f);
    // One frame to start and thirty of play make half of the one-second turn, hence 45 degrees.
    Frames(31);
    EXPECT_EQ(player->Current(0), "idle");
    EXPECT_NEAR(gift->LocalRotation(), 45, 1);
    player->Play(0, "fly1");
    // Fifteen frames are half of the clip, where this easing is also at one half. Alpha goes from
    // 1 to 0x80, which is 128 of 255, so it stands at the mean of the two.
    Frames(15);
    auto box = gift->Find("Box");
    EXPECT_NEAR(box->LocalPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(box->Get<Swatch>()->colour.a, (1 + 128 / 255.0f) / 2, 1e-3);
}

TEST_F(ClipTemplates, ABrokenClipNamesWhereItIs) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Clip><Key time="0" scale="1,1"/></Clip>)", "a clip needs a name"},
        {R"(<Clip name="a"><Key time="0"/></Clip>)", "a key sets at least one of"},
        {R"(<Clip name="a"><Key time="0" alpha="1" ease="wobbly"/></Clip>)", "is not an easing"},
        {R"(<Clip name="a"><Frame/></Clip>)", "holds <Key> and <Event>"},
        {R"(<Key/>)", "holds <Clip>"},
    };
    for (auto [clips, message] : cases) {
        // Each case writes the same name anew, so what was loaded for the case before has to be
        // forgotten first.
        Templates::Forget();
        Write("Broken", fmt::format("<Object>\n<Clips>{}</Clips></Object>", clips));
        try {
            Templates::Instantiate("Broken");
            ADD_FAILURE() << "no error for " << clips;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Broken.xml:2"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quenvar
