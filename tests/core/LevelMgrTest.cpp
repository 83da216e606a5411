/*
 * Exercises scene loading through LevelMgr, both at once and over frames, then the delayed load of
 * a LoadScene component and the creation of a Singleton. Loading sets a build list of three scenes
 * and puts the manager on a kept object, so that it survives the loads it starts. Time moves only
 * when a test runs frames, so callbacks and scene changes can be pinned to exact frame numbers.
 */
#include <gtest/gtest.h>

#include "core/services/LevelMgr.h"
#include "core/services/LoadScene.h"
#include "core/services/Singleton.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

struct Loading : EngineFixture, testing::Test {
    Ref<LevelMgr> levels;
    Loading() {
        // The position in this list is the scene's index: Boot is 0, MainMenu 1 and GameScene 2,
        // which is why the toggling load below reports 1 for MainMenu.
        Scenes::SetBuildList({"Boot", "MainMenu", "GameScene"});
        Scenes::SetBuilder({});
        auto core = SceneObject::Create("QGameCore");
        core->KeepAcrossLoads();
        levels = core->Add<LevelMgr>();
    }
};

TEST_F(Loading, AnAtOnceLoadReplacesTheSceneEvenWhenItIsTheSameOne) {
    levels->LoadLevel("MainMenu");
    auto menuObject = SceneObject::Create("MenuObject");
    levels->LoadLevel("MainMenu");
    // The reference turns false once its object is destroyed, which proves that loading the active
    // scene again really replaced it.
    EXPECT_FALSE(menuObject);
    EXPECT_EQ(levels->LoadedLevelName(), "MainMenu");
}

TEST_F(Loading, ByNameCallsBackAFrameAfterTheSceneIsInPlaceByIndexInThatFrame) {
    std::uint64_t byName = 0, byIndex = 0, inPlace = 0;
    levels->LoadTargetLevelAsync("GameScene", [&](const std::string& name) {
        EXPECT_EQ(name, "GameScene");
        byName = Time::FrameCount();
    });
    RunFor(1.0 / 60);
    ASSERT_EQ(Scene::Active().Name(), "GameScene");
    inPlace = Time::FrameCount();
    // Zero still means that the callback has not run, although the scene is already active in this
    // frame.
    EXPECT_EQ(byName, 0u);
    RunFor(1.0 / 60);
    EXPECT_EQ(byName, inPlace + 1);
    EXPECT_EQ(levels->LoadedLevelName(), "GameScene");

    // The toggling load goes to index 1 first.
    levels->LoadTargetLevelAsync([&](int index) {
        EXPECT_EQ(index, 1);
        byIndex = Time::FrameCount();
    });
    RunFor(1.0 / 60);
    EXPECT_EQ(Scene::Active().Name(), "MainMenu");
    EXPECT_EQ(byIndex, Time::FrameCount());
}

TEST_F(Loading, APlacedLoaderHoldsTheSceneBackForItsWaitCountingDown) {
    struct Case {
        float wait;
        double holdsFor;
        std::size_t progressCalls;
    };
    for (Case c : {Case{0.5f, 0.5, 30}, Case{0, 0, 0}}) {
        levels->LoadLevel("Boot");
        auto loader = SceneObject::Create("Loader")->Add<LoadScene>();
        loader->sceneToLoad = "GameScene";
        loader->waitTime = c.wait;
        std::vector<float> shown;
        loader->progress = [&](float value) { shown.push_back(value); };
        // The loop below gives up after 2 s of engine time, so a loader that never loads fails the
        // checks instead of hanging the test.
        double start = Time::Now();
        while (Scene::Active().Name() == "Boot" && Time::Now() - start < 2) RunFor(1.0 / 60);
        // Two frames come on top of the wait: about 0.533 s for a wait of 0.5 s and 0.033 s for
        // none, give or take one and a half frames.
        EXPECT_NEAR(Time::Now() - start, c.holdsFor + 2.0 / 60, 1.5 / 60) << c.wait;
        // Half a second at 60 frames a second gives 30 reports. Without a wait there are none, and
        // the checks on the values are skipped.
        EXPECT_EQ(shown.size(), c.progressCalls) << c.wait;
        if (!shown.empty()) {
            EXPECT_LT(shown.front(), 1);
            // The reported values fall towards the end of the wait and the closing report then
            // jumps to 1, so the lowest one is the last but one.
            EXPECT_GT(shown.front(), shown[shown.size() - 2]);
            EXPECT_EQ(shown.back(), 1);
        }
    }
}

struct Bridge : Singleton<Bridge> {};

TEST_F(Loading, ASingletonIsTheOneInTheSceneOrOneMadeAndKept) {
    auto made = Bridge::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Object().Name(), "(singleton) Bridge");
    // Compares addresses, since the question is whether it is the same scene. Living in the kept
    // scene is what lets the instance survive the load below.
    EXPECT_EQ(&made->Object().OwningScene(), &Scene::Kept());
    EXPECT_EQ(Bridge::Instance(), made);
    levels->LoadLevel("MainMenu");
    EXPECT_EQ(Bridge::Instance(), made);
}

}  // namespace
}  // namespace Quenvar::Music
