#pragma once

#include <functional>

namespace Quenvar {

/// Runs `cleanup` when the engine shuts down, after everything registered later.
void AtShutdown(std::function<void()> cleanup);

/// Runs the registered cleanups, newest first. The engine calls it as it ends.
void RunShutdown();

/// The one `T` of this run of the game, made on first use, on the main thread. Unlike a plain static it ends
/// with the engine, so a test can start the game afresh in the same process.
template <class T>
T& Shared() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace Quenvar
