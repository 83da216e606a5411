#pragma once

#include <functional>
#include <utility>

namespace Quenvar {

/// Runs `cleanup` when the engine shuts down, after everything registered later.
void AtShutdown(std::function<void()> cleanup);

/// Runs the registered cleanups, newest first. The engine calls it as it ends.
void RunShutdown();

/// The one `T` of this run of the game, made on first use, on the main thread. Unlike a plain static it ends
/// with the engine, so a test can start the game afresh in the same process.
template <class T>
T*& SharedSlot() {
    static T* instance = nullptr;
    return instance;
}

template <class T>
T& Shared() {
    T*& instance = SharedSlot<T>();
    if (!instance) {
        instance = new T();
        AtShutdown([] { delete std::exchange(SharedSlot<T>(), nullptr); });
    }
    return *instance;
}

/// Whether the shared `T` has been made in this run.
template <class T>
bool SharedExists() {
    return SharedSlot<T>() != nullptr;
}

}  // namespace Quenvar
