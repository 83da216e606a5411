#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

/// Lets any thread hand work to the main thread. Actions posted are run once a frame by the component, in
/// the order they were posted; the queue is swapped out under its lock and run outside it, so a long action
/// never holds up a thread that posts.
class AsyncDispatcher : public Component {
public:
    /// Adds the dispatcher to `host` (the core's object, kept across loads). Once, at start-up.
    static Ref<AsyncDispatcher> CreateInstance(SceneObject& host);
    /// The dispatcher; made on an object of its own, kept across loads, when nothing made it yet.
    static Ref<AsyncDispatcher> Instance();

    /// Whether the caller is the thread that made the dispatcher: the main thread.
    static bool InMainThread();
    /// Queues `call` to run on the main thread at the next drain. Any thread.
    static void Dispatcher(Action call);
    /// On the main thread runs `action` now; on any other, queues it and returns without waiting.
    static void RunInMainThread(Action action);

    AsyncDispatcher();

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    /// Runs what was queued before this call; what the actions queue waits for the next frame.
    void Drain();
};

}  // namespace Quenvar::Music
