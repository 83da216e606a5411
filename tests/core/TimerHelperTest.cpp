/*
 * Checks the timers of TimerHelper: their ids, one-shot and repeated firing, killing, and the
 * effect of the time scale. Each timer lives on a scene object named after its id and advances
 * with the engine's frames, so nothing fires unless Run is called. Run uses short frames of fixed
 * length, which lets a test stop just before and just after the moment a timer is due.
 */
#include <gtest/gtest.h>

#include "core/services/TimerBehavior.h"
#include "core/services/TimerHelper.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

struct Timers : EngineFixture, testing::Test {
    /// Frames of 1/100 s, fine enough to tell 0.01 s from a frame.
    void Run(double seconds) {
        // The margin absorbs rounding in the repeated sum, which could otherwise add a frame:
        // Run(0.02) makes two frames, at t = 0 and 0.01.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Engine::RunFrame(0.01);
    }
};

TEST_F(Timers, IdsStartAtOneAndRejectionsTakeNone) {
    EXPECT_EQ(TimerHelper::SetTimer(nullptr, 1), TimerHelper::RejectedTimer);
    // The literals pin the values callers may compare with: the largest int for a refused
    // one-shot, -1 for a refused repeat.
    EXPECT_EQ(TimerHelper::SetTimer([] {}, 0), 2147483647);
    EXPECT_EQ(TimerHelper::SetRepeatTimer([] {}, -1), -1);
    EXPECT_EQ(TimerHelper::SetRepeatTimer(nullptr, 1), TimerHelper::RejectedRepeatTimer);
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);
    EXPECT_EQ(TimerHelper::SetTimer([] {}, 1), 1);
    EXPECT_EQ(TimerHelper::SetRepeatTimer([] {}, 1), 2);
    // Killing what is not live is ignored.
    TimerHelper::KillTimer(-1);
    TimerHelper::KillTimer(TimerHelper::RejectedTimer);
    TimerHelper::KillTimer(99);
    EXPECT_EQ(TimerHelper::LiveCount(), 2u);
}

TEST_F(Timers, AOneShotFiresOnceAndItsObjectOutlivesSceneLoadsUntilThen) {
    Scenes::SetBuildList({"MainMenu"});
    int fired = 0;
    int id = TimerHelper::SetTimer([&] { ++fired; }, 0.5f);
    auto object = SceneObject::FindAnywhere(std::to_string(id));
    ASSERT_TRUE(object);
    Scenes::Load("MainMenu");
    // Stops 0.05 s short of the due time; the next run ends as far beyond it.
    Run(0.45);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(object);
    Run(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(object) << "a fired timer's object is destroyed";
    EXPECT_FALSE(TimerHelper::IsLive(id));
    TimerHelper::KillTimer(id);
    Run(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ARepeatFirstFiresAfterAHundredthThenEveryPeriodUntilKilled) {
    std::vector<double> times;
    int id = TimerHelper::SetRepeatTimer([&] { times.push_back(Time::Now()); }, 1);
    Run(0.02);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.01, 1e-6);
    // This brings the time to about 2.07 s, past the firings due at 0.01, 1.01 and 2.01 s and well
    // before the next.
    Run(2.05);
    ASSERT_EQ(times.size(), 3u);
    // Within a frame: the frames' times are sums of hundredths, which may fall a hair short.
    EXPECT_NEAR(times[1], 1.01, 0.011);
    // Each period may end a frame late, so after two periods the tolerance is two frames of 0.01 s
    // and a little more.
    EXPECT_NEAR(times[2], 2.01, 0.021);
    TimerHelper::KillTimer(id);
    Run(2);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);
}

TEST_F(Timers, TimersMayKillThemselvesAndEachOther) {
    int repeats = 0, other = 0;
    int otherId = TimerHelper::SetTimer([&] { ++other; }, 0.5f);
    // Declared ahead of the call because the callback captures it by reference. It first runs in a
    // later frame, when the id has been assigned.
    int id = 0;
    id = TimerHelper::SetRepeatTimer(
        [&] {
            // The second firing comes at about 0.11 s, long before the other timer is due at 0.5
            // s, so that one must never fire.
            if (++repeats == 2) {
                TimerHelper::KillTimer(id);
                TimerHelper::KillTimer(otherId);
            }
        },
        0.1f);
    int selfKilled = 0;
    int oneShot = 0;
    oneShot = TimerHelper::SetTimer(
        [&] {
            ++selfKilled;
            // Kills the timer from within its own firing, which must neither repeat the call nor
            // leave an entry in the live count.
            TimerHelper::KillTimer(oneShot);
        },
        0.05f);
    Run(1);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(selfKilled, 1);
    EXPECT_EQ(TimerHelper::LiveCount(), 0u);
}

TEST_F(Timers, IgnoringTheTimeScaleMeansRealSecondsAtTheScaleWhenSet) {
    struct Case {
        float scale;
        bool ignore;
        float expected;
    };
    // Ignoring the scale returns the scale itself, except that 0 gives 1. Not ignoring it gives 1
    // whatever the scale is.
    for (Case c : {Case{0.5f, true, 0.5f}, Case{0.5f, false, 1}, Case{0, true, 1}, Case{2, true, 2}}) {
        Time::SetScale(c.scale);
        EXPECT_EQ(TimerBehavior::GetTimeScale(c.ignore), c.expected) << c.scale << " " << c.ignore;
    }

    Time::SetScale(0.5f);
    bool real = false, scaled = false;
    TimerHelper::SetTimer([&] { real = true; }, 2, true);
    TimerHelper::SetTimer([&] { scaled = true; }, 2);
    // At half speed a frame of 0.01 s adds 0.005 s of game time. The first timer is due after 2 s
    // of frames, when 1 s of game time has passed, the second after 4 s; the runs end at 1.95,
    // 2.05 and 4.05 s.
    Run(1.95);
    EXPECT_FALSE(real);
    Run(0.1);
    EXPECT_TRUE(real) << "2 s of real time at half speed";
    EXPECT_FALSE(scaled);
    Run(2);
    EXPECT_TRUE(scaled) << "2 s of game time at half speed";
}

}  // namespace
}  // namespace Quenvar::Music
