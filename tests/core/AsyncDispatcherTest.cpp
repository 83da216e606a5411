/*
 * Checks that work handed to AsyncDispatcher from other threads waits for a frame on the main
 * thread, and that one action's exception does not cost the others their turn. The fixture puts
 * the dispatcher on a kept core object, the tests post closures through its static calls, and
 * RunFor plays the frames in which queued closures run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/services/AsyncDispatcher.h"
#include "engine/Log.h"
#include "support/FakeHost.h"

namespace Quenvar::Music {
namespace {

struct Dispatcher : EngineFixture, testing::Test {
    Ref<AsyncDispatcher> dispatcher;
    Dispatcher() {
        auto core = SceneObject::Create("QGameCore");
        core->KeepAcrossLoads();
        dispatcher = AsyncDispatcher::CreateInstance(*core);
    }
};

TEST_F(Dispatcher, ActionsFromTwoThreadsRunOnTheNextFrameEachThreadInItsOwnOrder) {
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread::id> threads;
    auto post = [&](int worker) {
        for (int i = 0; i < 200; ++i)
            AsyncDispatcher::RunInMainThread([&ran, &threads, worker, i] {
                ran.emplace_back(worker, i);
                threads.push_back(std::this_thread::get_id());
            });
    };
    std::thread a(post, 0), b(post, 1);
    // The workers only post. The actions fill both vectors on the main thread, so no lock is
    // needed, and joining first puts all 400 in the queue before the frame.
    a.join();
    b.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the workers, nor before the frame";
    RunFor(1.0 / 60);
    ASSERT_EQ(ran.size(), 400u);
    int next[2] = {0, 0};
    // The two workers may interleave freely, so each has its own counter: its actions must carry
    // 0, 1, 2 up to 199 in turn.
    for (auto [worker, i] : ran) EXPECT_EQ(i, next[worker]++);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Dispatcher, OnTheMainThreadTheActionRunsBeforeTheCallReturns) {
    EXPECT_TRUE(AsyncDispatcher::InMainThread());
    bool ran = false;
    AsyncDispatcher::RunInMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);

    bool inWorker = true;
    std::thread([&] { inWorker = AsyncDispatcher::InMainThread(); }).join();
    EXPECT_FALSE(inWorker);
}

TEST_F(Dispatcher, AThrowingActionLosesNoneOfTheRestAndActionsQueuedMeanwhileWaitAFrame) {
    std::vector<std::string> faults;
    auto previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) faults.emplace_back(line);
    });
    std::vector<int> ran;
    AsyncDispatcher::Dispatcher([&] { ran.push_back(1); });
    AsyncDispatcher::Dispatcher([] { throw std::runtime_error("broken"); });
    AsyncDispatcher::Dispatcher([&] {
        ran.push_back(3);
        // Posted from a running action on the main thread, this still queues instead of running at
        // once, so 4 is missing after the first frame.
        AsyncDispatcher::Dispatcher([&] { ran.push_back(4); });
    });
    RunFor(1.0 / 60);
    // Put back before the assertions: a failed ASSERT returns early and would leave a sink that
    // refers to the dead `faults`.
    Log::SetSink(previous);
    EXPECT_EQ(ran, (std::vector{1, 3}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken"), std::string::npos);
    RunFor(1.0 / 60);
    EXPECT_EQ(ran, (std::vector{1, 3, 4}));
}

}  // namespace
}  // namespace Quenvar::Music
