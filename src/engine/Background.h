#pragma once

#include <atomic>

namespace Quenvar {

/// Counts work that goes on outside the frames (a worker thread, a request in flight), so that a driver
/// running on virtual time knows to let real time pass while it waits for it.
class BackgroundWork {
public:
    /// Marks one piece of work as busy for as long as it lives.
    class Scope {
    public:
        Scope() { ++count; }
        Scope(const Scope&) = delete;
        ~Scope() { --count; }
    };

    static bool Busy() { return count.load() > 0; }

private:
    static inline std::atomic<int> count = 0;
};

}  // namespace Quenvar
