/*
 * Exercises the scene core over simulated frames: component hooks, destruction, nested transforms,
 * scene loading, coroutines, timed calls and the cost of an idle frame. Tests build objects,
 * advance time with RunFor and then look at logs, counters or whether a Ref has become empty.
 * Frames are a sixtieth of a second, so RunFor(1.0 / 60) is one frame, and many expectations
 * depend on exactly how many have run.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "support/AllocationCounter.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

/// Records the hooks it receives, in order.
struct Recorder : Component {
    // Not owned. The vector has to outlive the component, because every hook writes through this
    // pointer, OnDestroy included.
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* log) : log(log) {
        WantUpdates(UpdatePhase | LateUpdatePhase);
    }
    void Awake() override { log->push_back("awake"); }
    void Start() override { log->push_back("start"); }
    void OnEnable() override { log->push_back("enable"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
    void Update(float) override { log->push_back("update"); }
    void LateUpdate(float) override { log->push_back("late"); }
};

struct SceneCore : EngineFixture, testing::Test {};

TEST_F(SceneCore, ComponentsFollowTheirObjectsLife) {
    std::vector<std::string> log;
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child", parent);
    auto recorder = child->Add<Recorder>(&log);
    RunFor(1.0 / 60);
    // Switching off the parent disables the child's component too, and the next frame logs
    // nothing. Switching it back on enables it again without a second start.
    parent->SetActive(false);
    RunFor(1.0 / 60);
    parent->SetActive(true);
    parent->Destroy();
    // Refs become empty as soon as Destroy returns; no frame has to run first.
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(child);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "late", "disable",
                                             "enable", "disable", "destroy"}));
}

TEST_F(SceneCore, AnObjectDestroyedDuringUpdateIsSafeAndSkipped) {
    std::vector<std::string> log;
    struct Killer : Component {
        Ref<SceneObject> victim;
        Killer() { WantUpdates(UpdatePhase); }
        void Update(float) override {
            // The Ref is empty once its object is gone, so the test before the call keeps later
            // updates from destroying it twice.
            if (victim) victim->Destroy();
        }
    };
    auto killer = SceneObject::Create("Killer")->Add<Killer>();
    auto victim = SceneObject::Create("Victim");
    victim->Add<Recorder>(&log);
    killer->victim = victim;
    RunFor(1.0 / 60);
    EXPECT_FALSE(victim);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 0);
}

TEST_F(SceneCore, WorldPlaceFollowsParentsAndReparentingCanKeepIt) {
    auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale({2, 2});
    parent->SetLocalRotation(90);
    auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({1, 0, 3});
    // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves to (10, 2). Depth passes through unscaled.
    Vec3 world = child->WorldPosition();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_EQ(world.z, 3);

    // Passing true keeps the world place, so the parent's scale of 2 moves into the child's own
    // local scale.
    child->SetParent({}, true);
    EXPECT_NEAR(child->WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(child->WorldPosition().y, 2, 1e-4);
    EXPECT_NEAR(child->LocalScale().x, 2, 1e-4);
}

TEST_F(SceneCore, LoadingASceneKeepsOnlyTheKeptObjects) {
    Scenes::SetBuildList({"First", "Second"});
    std::vector<std::string> built;
    Scenes::SetBuilder([&](Scene& scene) {
        built.push_back(scene.Name());
        SceneObject::Create("Made in " + scene.Name());
    });
    Scenes::Load("First");
    auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    auto lost = SceneObject::FindAnywhere("Made in First");
    bool loaded = false;
    Scenes::LoadAsync("Second", false, [&] { loaded = true; });
    // LoadAsync only books the load. The old scene stays until the next frame, which swaps it and
    // runs the callback.
    EXPECT_TRUE(lost);
    RunFor(1.0 / 60);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(SceneObject::FindAnywhere("Made in Second"));
    EXPECT_EQ(built, (std::vector<std::string>{"First", "Second"}));
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

// Runs up to its first co_await as soon as it is started, then adds one per frame. It also waits a
// frame after the last count. The routine holds only the pointer, so the counter must outlive it.
Routine Count(int* counter, int times) {
    for (int i = 0; i < times; ++i) {
        ++*counter;
        co_await NextFrame{};
    }
}

Routine CountThenWait(int* counter, bool* finished) {
    co_await Count(counter, 3);
    co_await WaitSeconds{0.5};
    *finished = true;
}

TEST_F(SceneCore, RoutinesWaitForFramesTimeAndEachOther) {
    int counter = 0;
    bool finished = false;
    auto owner = SceneObject::Create("Owner");
    Routines::Start(owner, CountThenWait(&counter, &finished));
    EXPECT_EQ(counter, 1);
    RunFor(2.0 / 60);
    EXPECT_EQ(counter, 3);
    // The third count is followed by one more frame, so the wait of 0.5 s begins at about 0.05 s
    // and ends near 0.55 s. The checks fall at about 0.43 s and 0.63 s, on either side of it.
    RunFor(0.4);
    EXPECT_FALSE(finished);
    RunFor(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(SceneCore, ARoutineEndsWithItsOwner) {
    int counter = 0;
    auto owner = SceneObject::Create("Owner");
    auto id = Routines::Start(owner, Count(&counter, 100));
    RunFor(2.0 / 60);
    owner->Destroy();
    RunFor(2.0 / 60);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(Routines::IsRunning(id));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(SceneCore, ScheduledCallsRunOnTimeAndARepeatCanCancelItself) {
    auto owner = SceneObject::Create("Owner");
    int once = 0, repeats = 0;
    Schedule::After(owner, 0.1, [&] { ++once; });
    // Declared ahead so that the callback can capture it by reference; it is assigned before the
    // first call, which is due 0.01 s later.
    Schedule::Id id = 0;
    id = Schedule::Every(owner, 0.01, 0.2, [&] {
        if (++repeats == 3) Schedule::Cancel(id);
    });
    RunFor(0.05);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeats, 1);
    RunFor(1);
    EXPECT_EQ(once, 1);
    // Calls fall due at 0.01, 0.21 and 0.41 s. Without the cancel, the 1.05 s that have passed
    // would have brought 6.
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(Schedule::IsPending(id));
}

TEST_F(SceneCore, AnIdleFrameAllocatesNothing) {
    struct Idle : Component {
        Idle() { WantUpdates(UpdatePhase | LateUpdatePhase | FixedUpdatePhase); }
    };
    for (int i = 0; i < 100; ++i) SceneObject::Create("Idle")->Add<Idle>();
    auto owner = SceneObject::Create("Owner");
    Schedule::After(owner, 100, [] {});
    // Static because the routine is still running when the test body returns and keeps writing
    // through this pointer.
    static int counted = 0;
    Routines::Start(owner, Count(&counted, 1000000));
    // A warm-up, so that first-time allocations happen before counting starts.
    RunFor(0.1);
    EXPECT_EQ(AllocationsDuring([&] { RunFor(0.5); }), 0);
}

}  // namespace
}  // namespace Quenvar
