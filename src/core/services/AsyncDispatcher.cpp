#include "core/services/AsyncDispatcher.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace Quenvar::Music {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<Action> pending;
    /// The batch being run, kept between frames so that its room is reused.
    std::vector<Action> batch;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

std::atomic<std::thread::id> mainThread;
Ref<AsyncDispatcher> instance;

}  // namespace

Ref<AsyncDispatcher> AsyncDispatcher::CreateInstance(SceneObject& host) {
    instance = host.Add<AsyncDispatcher>();
    return instance;
}

Ref<AsyncDispatcher> AsyncDispatcher::Instance() {
    if (!instance) {
        auto host = SceneObject::Create("AsyncDispatcher");
        host->KeepAcrossLoads();
        CreateInstance(*host);
    }
    return instance;
}

AsyncDispatcher::AsyncDispatcher() {
    mainThread = std::this_thread::get_id();
    WantUpdates(UpdatePhase);
}

bool AsyncDispatcher::InMainThread() {
    return std::this_thread::get_id() == mainThread.load();
}

void AsyncDispatcher::Dispatcher(Action call) {
    Queue& queue = TheQueue();
    std::lock_guard hold(queue.lock);
    queue.pending.push_back(std::move(call));
}

void AsyncDispatcher::RunInMainThread(Action action) {
    if (InMainThread()) {
        action();
    } else {
        Dispatcher(std::move(action));
    }
}

void AsyncDispatcher::Update(float) {
    Drain();
}

void AsyncDispatcher::Drain() {
    Queue& queue = TheQueue();
    {
        std::lock_guard hold(queue.lock);
        if (queue.pending.empty()) return;
        std::swap(queue.pending, queue.batch);
    }
    // Each action on its own: one that throws is logged, and the rest of the batch still runs.
    for (Action& action : queue.batch) Contain("main-thread action", action);
    queue.batch.clear();
}

void AsyncDispatcher::OnDestroy() {
    if (instance.Get() != this) return;
    // What was posted for this run of the game must not run in the next one.
    Queue& queue = TheQueue();
    std::lock_guard hold(queue.lock);
    queue.pending.clear();
}

}  // namespace Quenvar::Music
