#pragma once

#include <cstdint>
#include <utility>

namespace Quenvar {

/// Heap allocations made on the calling thread so far, counted by the test program's own operator new.
/// Other threads' allocations are not counted.
std::int64_t AllocationsOnThisThread();

/// How many heap allocations `work` makes on this thread.
template <class Work>
std::int64_t AllocationsDuring(Work&& work) {
    std::int64_t before = AllocationsOnThisThread();
    std::forward<Work>(work)();
    return AllocationsOnThisThread() - before;
}

}  // namespace Quenvar
