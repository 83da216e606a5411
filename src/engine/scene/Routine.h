#pragma once

#include <coroutine>
#include <cstdint>

#include "engine/scene/Ref.h"

namespace Quenvar {

/// A routine: a C++20 coroutine that runs on the main thread across frames, tied to an owner.
///
///     Routine Blink(Ref<SceneObject> light, int times) {
///         for (int i = 0; i < times; ++i) {
///             light->SetActive(i % 2 == 0);
///             co_await WaitSeconds{0.2};
///         }
///     }
///     Routines::Start(this, Blink(light, 5));
///
/// Take parameters by value and never make a routine of a capturing lambda: the frame outlives the call.
/// A `Routine` is a plain handle with nothing to free, and every wait resumes with no value, because g++ 12
/// double-frees temporaries that own memory inside `co_await` and miscompiles `if (co_await x)`.
/// A routine made and never started is freed at the end of the frame.
class Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        std::uint64_t id = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Waiting for a routine runs it to its end first, under the waiter's owner.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiter);
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

/// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Resumes once `seconds` of game time (or of real time) have gone by; a wait of 0 is one frame.
struct WaitSeconds {
    double seconds;
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Resumes on the first frame on which `*flag` is true. The flag must outlive the wait, as a member of
/// the routine's owner does.
struct WaitUntil {
    const bool* flag;
    bool await_ready() const noexcept { return *flag; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

class Routines {
public:
    using Id = std::uint64_t;

    /// Runs `routine` now up to its first wait; it then goes on over later frames while `owner` lives.
    static Id Start(Owner owner, Routine routine);
    /// Ends a routine where it waits; an id that is not running is ignored.
    static void Stop(Id id);
    /// Ends every routine of an owner.
    static void StopAll(Owner owner);
    static bool IsRunning(Id id);
    static std::size_t Count();

    /// Resumes the routines that are due. The engine calls it once a frame, after the updates.
    static void Resume();
    static void Reset();
};

}  // namespace Quenvar
